// The mine's stamina plate, shard tray and rules panel.

import {
  INK, RAMP, field, halo, inset, linear, panel, path, picture, plaque, rounded, rule, sheet,
  stroke,
} from '../kit/index.mjs';

const stamina = (at) => [
  field(at.span(14, 202, 9, 54), 22, RAMP.gold),
  halo(24, 31, 26, '#ffd23c', 0.7),
  path('M31 3L6 35H21L15 60L43 25H27Z', {
    ...stroke(INK, 2),
    fill: linear(['#fffbd0', '#ffd92e', '#f09a14']),
  }),
];

const shardTray = (at) => [
  panel(at.all, { border: 8, corners: 0.6 }),
  rule(30, 1046, at.point(0, 101)[1], '#5a4630'),
];

function rules(at) {
  const content = [
    sheet(at.span(8, 512, 370, 578), 0, 'parchment'),
    rounded(at.span(8, 512, 8, 370), 0, { fill: '#0b0913a0' }),
    [578, 370].map((y) => rounded(at.span(8, 512, y - 1, y + 1), 0, { fill: RAMP.gold[2] })),
  ];
  return [
    panel(at.span(0, 520, 0, 668), { border: 7, corners: 0.5, content }),
    plaque(at.around(260, 622, 250, 62), '挖矿规则', { wings: 0.9 }),
  ];
}

export default [
  picture('mining/tili.png', 204, 63, stamina),
  picture('mining/shuijingKuang.png', 1076, 202, shardTray),
  picture('mining/shuijingBG.png', 130, 46, (at) => field(inset(at.all, 2), 14)),
  picture('mining/guize.png', 520, 680, rules),
];
