// The hub's status panel, currency plates, signs and round icons.

import {
  GILT, INK, RAMP, across, barFill, blur, box, circle, coin, diamond, emblem, field, gilded, grain,
  group, inset, jewel, join, lettering, linear, medal, move, path, picture, portraitRing, rim,
  roundButton, rounded, sheet, starburst, stroke, text, times, trough, withStates,
} from '../kit/index.mjs';

function statusPanel(at) {
  const gauge = (area, ramp) => trough(area) + barFill(area, ramp, 2);
  const board = at.span(60, 340, 0, 122);
  return [
    sheet(inset(board, 1), 6),
    rim(board, 6, 4.5),
    rounded(at.span(150, 334, 82, 110), 3, { fill: across(['#0b0913d0', '#0b091340']) }),
    jewel(...at.point(161, 95), 6),
    gauge(at.span(150, 333, 63, 77), RAMP.red),
    gauge(at.span(150, 333, 48, 62), RAMP.blue),
    field(at.span(135, 297, 6, 34), 14),
    coin(...at.point(149, 20), 13),
    move(...at.point(73, 67), times(8, (index) =>
      group({ transform: `rotate(${index * 45 + 22.5})` }, gilded('M-12-58L0-70L12-58Z')))),
    portraitRing(...at.point(73, 67), 63),
  ];
}

function levelUpMarker() {
  const arrow = 'M110 3L121 17H114V29H106V17H99Z';
  return [
    circle(62, 62, 55, stroke('#ffc23c', 6, { filter: blur(2.5) })),
    circle(62, 62, 55, stroke('#fff3b8', 2.5)),
    path(arrow, { ...stroke(INK, 1.6), fill: linear(['#e4ffb0', '#3fc43a']) }),
    lettering('升级', 78, 16, 20, { outline: 4.5 }),
  ];
}

const purse = (token) => (at) => field(inset(at.all, 1), 14) + token(16, 15, 15);

const signboard = (words) => () => {
  const plank = (by) =>
    `M24 ${by * 1.2}L${48 - by} ${10 + by / 2}V${90 - by / 2}L24 ${100 - by * 1.2}` +
    `L${by} ${90 - by / 2}V${10 + by / 2}Z`;
  return [
    gilded(plank(1.5)),
    path(plank(4.5), { fill: across(RAMP.wood.slice(1)), filter: grain(0.16, '0.4 0.02', 3) }),
    path(plank(4.5), stroke(INK, 1.2)),
    [12, 88].map((y) => circle(24, y, 2.2, { ...stroke(INK, 0.8), fill: GILT })),
    [...words].map((character, index) => lettering(character, 24, 33 + index * 32, 29)),
  ];
};

function hubIcon(file, size, words, ramp, subject) {
  const middle = size / 2;
  return withStates(file, size, size, () => [
    roundButton(middle, middle - 3, middle - 4, ramp, join(subject)),
    field(box(middle - 27, size - 24, 54, 23), 9, RAMP.gold),
    text(words, middle, size - 13, 16, { weight: 700, spacing: 2, fill: '#ffeab0' }),
  ]);
}

const backArrow = () => gilded('M18 29L35 14V23Q60 22 60 42Q59 50 51 54Q57 36 35 36V44Z');
const diamondHeap = () =>
  [[42, 25, 15], [28, 42, 15], [56, 42, 15], [42, 47, 17]].map((gem) => diamond(...gem));
const pickAndOre = () => [
  path('M36 60L41 45L52 39L63 44L66 57Z', { ...stroke(INK, 1.5), fill: linear(RAMP.grey) }),
  gilded('M45 47L52 43L56 49L49 54ZM57 52L61 49L63 55L58 57Z'),
  path('M22 56L50 22', stroke(INK, 7.5, { strokeLinecap: 'round' })),
  path('M22 56L50 22', stroke('#d09a58', 4.8, { strokeLinecap: 'round' })),
  path('M24 18Q40 12 52 21Q64 29 65 42Q56 31 46 27Q37 20 24 18Z', {
    ...stroke(INK, 1.4),
    fill: linear(RAMP.steel.slice(0, 3)),
  }),
];

const SIGNS = [
  ['itm_hecheng.png', '合成'],
  ['itm_jineng.png', '技能'],
  ['itm_qianghua.png', '强化'],
  ['itm_fuben.png', '副本'],
  ['item_shop.png', '商城'],
];

export default [
  { ...picture('8.png', 340, 130, statusPanel), oversample: 2 },
  picture('6.png', 46, 46, () => medal(23, 23, 22, RAMP.slate)),
  picture('7.png', 124, 124, levelUpMarker),
  picture('bg_coin.png', 180, 30, purse(coin)),
  picture('bg_stone.png', 180, 30, purse(diamond)),
  ...SIGNS.map(([file, words]) => picture(file, 48, 100, signboard(words))),
  ...hubIcon('btn_return*.png', 80, '返回', RAMP.blue, backArrow()),
  ...hubIcon('DailyTasks/libao*.png', 84, '任务', RAMP.red, emblem('present', 42, 35, 48)),
  ...hubIcon('DailyTasks/chongzhi*.png', 84, '充值', RAMP.purple, diamondHeap()),
  ...hubIcon('mining/icon*.png', 84, '挖矿', RAMP.green, pickAndOre()),
  picture('DailyTasks/libaoguang.png', 124, 124, () => starburst(62, 62, 62, '#ffcf4a', 20)),
];
