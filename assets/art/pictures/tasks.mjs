// The daily-tasks panel, its rows and their icons.

import {
  PALE, RAMP, diamond, emblem, grain, inset, join, linear, medal, panel, path, picture, plaque,
  rect, rim, rounded, slot, stroke, text, tile, well,
} from '../kit/index.mjs';

const tasksPanel = (at) => [
  panel(at.span(0, 505, 0, 612), {
    border: 7,
    corners: 0.6,
    content: well(at.span(6, 499, 13, 547), { radius: 0 }),
  }),
  plaque(at.around(252, 602, 250, 62), '每日任务', { wings: 0.9 }),
  // The fifth row starts out of sight.
  text('上下滑动查看全部任务', ...at.point(252, 559), 16, { fill: '#f0dcb0' }),
];

const row = (at) => [
  rounded(inset(at.all, 2), 7, { fill: linear(['#352e4c', '#1f1a2e']), filter: grain(0.02, 0.2) }),
  rim(inset(at.all, 1), 8, 3.6, RAMP.bronze),
];

const gift = (ramp, badge) => () =>
  tile('present', 76, RAMP.gold, ramp) + medal(56, 56, 19, RAMP.slate) + badge;

const calendar = () =>
  join(
    rect(46, 46, 20, 20, { rx: 2, fill: PALE }),
    rect(46, 46, 20, 6, { rx: 2, fill: RAMP.red[1] }),
    path('M51 58L55 62L62 55', stroke(RAMP.green[2], 2.6)),
  );

const GIFTS = [
  gift(RAMP.red, emblem('crossed-swords', 56, 56, 25, RAMP.steel)),
  gift(RAMP.purple, diamond(56, 56, 13)),
  gift(RAMP.blue, calendar()),
  gift(RAMP.green, path('M56 44L66 56H60V66H52V56H46Z', { fill: linear(['#e4ffb0', '#3fc43a']) })),
];

const share = () => [
  tile('chat-bubble', 76, RAMP.steel, RAMP.cyan),
  path('M54 32L42 21V27Q26 28 25 43Q31 36 42 37V43Z', { fill: RAMP.blue[2] }),
];

export default [
  picture('DailyTasks/di.png', 505, 640, tasksPanel),
  picture('DailyTasks/1.png', 484, 108, row),
  picture('DailyTasks/frame.png', 88, 88, (at) => slot(at.all, RAMP.gold, 6)),
  picture('DailyTasks/QQIcon.png', 76, 76, share),
  ...GIFTS.map((draw, index) => picture(`DailyTasks/libao${index + 1}.png`, 76, 76, draw)),
];
