// The attributes and forge panels, the bag that both hold, and the item frames.

import {
  GILT, INK, RAMP, across, barFill, box, circle, clip, divider, ellipse, field, group, halo,
  inCorners, inset, join, lettering, linear, move, panel, path, picture, plaque, polygon, radial,
  rect, rounded, rule, slot, sparkle, starburst, stroke, subheading, times, trough, well,
  withStates,
} from '../kit/index.mjs';

export const QUALITY_COLOURS = ['#ffffff', '#46bc43', '#8dd7e4', '#ae32d3', '#d90f15'];

/**
 * The bag's well. The game scrolls its rows at (647, 50), 324 x 484, with the two drop-downs
 * just above them: the well holds both, with room around the rows so that they never meet its lip.
 */
const BAG_WELL = [641, 977, 42, 576];
/** The right edge of the wells beside the bag's. */
const BESIDE = 634;

const bagBoard = (at, heading) => [
  panel(at.span(8, 1016, 8, 654)),
  plaque(at.around(512, 653, 300, 66), heading),
  well(at.span(...BAG_WELL)),
];

function attributesPanel(at) {
  const lineAt = (left, right) => (y) => rule(left, right, at.point(0, y)[1], '#6a5234');
  return [
    bagBoard(at, '人物属性'),
    well(at.span(48, BESIDE, 452, 600)),
    subheading('装备', ...at.point(196, 414), 24, 90),
    well(at.span(56, 336, 178, 392)),
    [335, 283, 232].map(lineAt(60, 332)),
    rounded(at.span(58, 144, 180, 390), 4, { fill: across(['#7a5cc000', '#7a5cc030']) }),
    subheading('技能', ...at.point(196, 150), 24, 90),
    well(at.span(56, 336, 40, 126)),
    subheading('属性', ...at.point(400, 408), 24, 18),
    well(at.span(344, BESIDE, 48, 388)),
    lineAt(348, BESIDE - 4)(186),
  ];
}

const RUNES = [
  'M0-7L5 0L0 7L-5 0ZM0-2V2',
  'M-5 6L0-6L5 6ZM-6-2H6',
  'M4-6A6.5 6.5 0 1 0 4 6M1 0H6',
  'M-5-6H5M-5 6H5M0-3L3 0L0 3L-3 0Z',
  'M-5-6Q0 6 5-6M0 0V7M-3 4H3',
];

function runeCircle(x, y, radius) {
  const line = stroke(GILT, 1.2);
  const corner = (angle) => [Math.sin(angle), Math.cos(angle)].map((v) => v * (radius - 30));
  const star = polygon(times(8, (index) => corner((index * 3 * Math.PI) / 4)), line);
  const rune = (index) => {
    const transform = `rotate(${index * 12}) translate(0 ${17 - radius})`;
    return path(RUNES[index % RUNES.length], { ...line, transform });
  };
  const rings = [0, 4, 30, radius * 0.69].map((by) => circle(0, 0, radius - by, line));
  return (
    halo(x, y, radius, RAMP.purple[1], 0.35) +
    move(x, y, group({ opacity: 0.24 }, rings, star, times(30, rune)))
  );
}

const forgePanel = (at) => [
  bagBoard(at, ''),
  well(at.span(48, BESIDE, 216, 600)),
  runeCircle(...at.point(348, 420), 168),
  well(at.span(48, BESIDE, 176, 212), { radius: 4 }),
  well(at.span(48, BESIDE, 46, 172)),
];

const itemDetail = (at) => [
  panel(at.all, { border: 7, corners: 0.55, content: rounded(at.all, 8, { fill: '#0b091380' }) }),
  well(at.around(88, 391, 100, 100), { radius: 3 }),
  divider(...at.point(188, 120), 340, 5),
];

// High in its picture, because the game writes the figures 6 px above the picture's middle.
const GAUGE = box(55, 1, 179, 19);

function gauge(tag, ramp, filled) {
  const colours = ['#fff', ramp[0]];
  return () => [
    lettering(tag, 24, 11, 21, { colours, outline: 3 }),
    trough(GAUGE, 3),
    filled && barFill(GAUGE, ramp, 3),
  ];
}

const dropDown = () => [
  field(box(0, 0, 130, 36), 6),
  path('M104 13H121L112.5 25Z', { ...stroke(INK, 1), fill: linear(RAMP.gold.slice(0, 3)) }),
];

const dropList = (at) => [
  rounded(at.all, 0, { fill: RAMP.bronze[1] }),
  rect(2, 0, 117, 140, { fill: '#16121f' }),
];

const option = (fill) => (at) => [
  rounded(at.all, 0, { fill: linear(fill) }),
  rect(0, 27, 117, 1, { fill: RAMP.bronze[2] }),
];

/** The border that shows an item's quality, for an icon of the given size. */
export function qualityBorder(size, colour) {
  const area = box(0, 0, size, size);
  return join(
    rounded(inset(area, 2.5), 1, stroke(INK, 5)),
    rounded(inset(area, 2.5), 2, stroke(colour, 3)),
    rounded(inset(area, 2.5), 2, stroke(linear(['#ffffff70', '#ffffff00', '#00000040']), 3)),
    inCorners(area, 1, path('M0 0H15L11 5H5V11L0 15Z', { ...stroke(INK, 0.6), fill: colour })),
  );
}

const success = () => [
  group({ transform: 'translate(110 45) scale(1 0.41)' }, starburst(0, 0, 110, '#ffb62e', 24)),
  lettering('成功', 110, 43, 60, { spacing: 8, edge: '#4a1c06' }),
  [[36, 24, 11], [184, 60, 10], [172, 16, 6]].map((glint) => sparkle(...glint)),
];

function failure() {
  const word = lettering('失败', 110, 43, 60, { spacing: 8, colours: ['#eeeef2', '#80808c'] });
  const crack = 'M0 56L52 48L70 54L92 38L118 48L140 34L160 44L220 30';
  return [
    ellipse(110, 45, 108, 44, { fill: radial(['#000000c0', '#00000080', '#00000000']) }),
    move(-1, -1, group({ clipPath: clip(path(`${crack}V0H0Z`)) }, word)),
    move(2.5, 3, group({ clipPath: clip(path(`${crack}V90H0Z`)) }, word)),
    path('M36 66l7-4l2 7ZM178 60l8 2l-5 6ZM108 76l6-2l-1 6Z', { ...stroke(INK, 1), fill: '#aaa' }),
  ];
}

const heading = (words) => () => lettering(words, 110, 28, 38, { spacing: 5 });

export default [
  picture('bg_shuxing.png', 1024, 690, attributesPanel, { bag: BAG_WELL }),
  picture('bg_hecheng.png', 1024, 690, forgePanel, { bag: BAG_WELL }),
  picture('equipinfo.png', 376, 470, itemDetail),
  picture('HP.png', 235, 30, gauge('HP', RAMP.red, true)),
  picture('MP.png', 235, 30, gauge('MP', RAMP.blue, true)),
  picture('EXP.png', 235, 30, gauge('EXP', RAMP.green, false)),
  picture('EXP1.png', 235, 30, () => barFill(GAUGE, RAMP.green, 3)),
  ...withStates('btn_xiangxia*.png', 130, 36, dropDown),
  picture('propxiala.png', 121, 140, dropList),
  picture('btn_selectpropN.png', 117, 28, option(['#2a243c', '#16121f'])),
  picture('btn_selectpropS.png', 117, 28, option(['#7a6098', '#4a3a6c'])),
  picture('equipxian.png', 304, 2, () => rule(0, 304, 0, RAMP.bronze[2], 2)),
  picture('equipkuang.png', 96, 96, (at) => slot(at.all)),
  ...QUALITY_COLOURS.map((colour, index) =>
    picture(`equipkuang${index + 1}.png`, 92, 92, () => qualityBorder(92, colour))),
  picture('item_qianghua.png', 220, 56, heading('装备强化')),
  picture('item_hecheng.png', 220, 56, heading('装备合成')),
  picture('qianghuasucc.png', 220, 90, success),
  picture('qianghuafail.png', 220, 90, failure),
];
