// The shop's cabinet and its goods cards.

import {
  GILT, INK, RAMP, caption, coin, diamond, field, gilded, grain, halo, innerShadow, inset, linear,
  panel, picture, plaque, rect, rim, rounded, rule, sheet, stamp, stroke, text, times, well,
} from '../kit/index.mjs';

function shelf(at, top) {
  const board = at.span(30, 942, top - 14, top);
  const fill = linear(['#c8925a', [0.25, '#8a5a34'], '#452817']);
  return [
    rounded(at.span(34, 938, top - 34, top - 14), 0, { fill: linear(['#000000a0', '#00000000']) }),
    rounded(board, 2, { fill, filter: grain(0.12, '0.008 0.4') }),
    rounded(board, 2, stroke(INK, 1)),
    [30, 920].map((x) => gilded(`M${x} ${board.y}h22v14h-22Z`)),
  ];
}

function cabinet(at) {
  const recess = at.span(38, 934, 140, 633);
  const seam = (index) => rect(38 + index * 112, recess.y, 2, recess.height, { fill: '#0006' });
  const hint = '每天 9:00、12:00、18:00、21:00 自动刷新商品';
  return [
    panel(at.span(0, 972, 20, 738), { material: 'wood', corners: 0.9 }),
    rounded(recess, 2, { fill: '#0e0705a0' }),
    times(8, seam),
    innerShadow(recess, 2, 20, 0.7),
    [395, 147].map((top) => shelf(at, top)),
    plaque(at.around(486, 714, 260, 66), '商城'),
    caption('下次刷新时间', ...at.point(476, 653), 27),
    field(at.span(566, 678, 633, 671), 6),
    text(hint, ...at.point(486, 80), 24, { fill: '#f0dcb0' }),
  ];
}

const goodsCard = (at) => [
  sheet(inset(at.all, 1), 8),
  halo(...at.point(97, 147), 92, RAMP.purple[1], 0.5),
  rounded(at.span(4, 191, 194, 232), 4, { fill: linear(['#1a0a12', '#4d1420']) }),
  rule(4, 191, at.point(0, 194)[1], GILT),
  well(at.span(14, 181, 56, 92)),
  rim(at.all, 8, 5),
];

export default [
  picture('bg_shop.png', 972, 750, cabinet),
  picture('shoplan.png', 195, 236, goodsCard),
  picture('shoplanmengban.png', 195, 236, (at) => rounded(at.all, 8, { fill: '#fff' })),
  picture('shop_goldIcon.png', 32, 32, () => coin(16, 16, 15.5)),
  picture('stone.png', 32, 32, () => diamond(16, 15, 15.5)),
  picture('shouchu.png', 170, 110, () => stamp('已售出', 85, 55, 146, 58, -16)),
];
