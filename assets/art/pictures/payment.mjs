// The recharge panel with its price cards, the payment picker and the card form.

import {
  GILT, INK, RAMP, SANS, clip, cornerScrolls, diamond, divider, emblem, field, glyph, group,
  innerShadow, inset, lettering, linear, medal, panel, picture, plaque, rect, rim, rounded, sheet,
  slot, stroke, text, times, well,
} from '../kit/index.mjs';

const board = (at, heading) => [
  panel(at.span(0, 958, 0, 562), { corners: 0.7, content: well(at.span(14, 944, 20, 516)) }),
  plaque(at.around(479, 546, 320, 62), heading),
];

const priceCard = (at) => [
  rounded(inset(at.all, 1), 9, { fill: linear(['#fffdf4', '#fdf4dc', '#f4e4bc']) }),
  glyph('cut-diamond', 392, 92, 64, { fill: '#b08a48', opacity: 0.12 }),
  innerShadow(at.all, 9, 14, 0.3, '#b07a28'),
  rim(at.all, 10, 5),
  cornerScrolls(at.all, 0.42, RAMP.cyan),
];

const recommended = () =>
  group(
    { clipPath: clip(rect(0, 0, 104, 104)) },
    group(
      { transform: 'translate(26 26) rotate(-45)' },
      rect(-60, -12, 120, 24, { ...stroke(INK, 3.4), fill: INK }),
      rect(-60, -12, 120, 24, { ...stroke(GILT, 1.6), fill: linear(['#f04a38', '#a01820']) }),
      text('推荐', 0, 0, 17, { weight: 700, spacing: 2, fill: '#fff6d8' }),
    ),
  );

const figures = () =>
  times(10, (digit) => {
    const style = { font: SANS, edge: '#4a2408', outline: 3.2 };
    return lettering(String(digit), 9 + digit * 18, 12, 25, style);
  });

const wayPlate = (name, words, ramp) => (at) => [
  rounded(inset(at.all, 1), 9, { fill: linear(['#fffdf4', '#f0dfb4']) }),
  rim(at.all, 10, 4.5),
  medal(47, 43, 32, ramp, emblem(name, 47, 43, 38, RAMP.steel)),
  text(words, 178, 43, words.length > 3 ? 32 : 36, { weight: 700, spacing: 2, fill: '#33263a' }),
];

const picker = (at) => [
  board(at, '选择支付方式'),
  [403, 291, 178].map((y) => [
    sheet(at.around(466, y, 660, 102), 8),
    rim(at.around(466, y, 660, 102), 8, 3.6, RAMP.bronze),
  ]),
  divider(...at.point(466, 78), 480),
];

const cardForm = (at) => [
  board(at, '充值卡支付'),
  [['卡号', 418], ['密码', 317], ['面值', 218]].map(([words, y]) => [
    lettering(words, ...at.point(230, y), 30, { spacing: 4 }),
    field(at.around(534, y, 496, 58), 8, RAMP.gold),
  ]),
];

export default [
  picture('recharge/di.png', 958, 580, (at) => board(at, '充值')),
  picture('recharge/1.png', 450, 130, priceCard),
  picture('recharge/click.png', 450, 130, (at) => rounded(at.all, 10, { fill: '#ffa4144d' })),
  picture('recharge/2.png', 104, 104, (at) => slot(at.all, RAMP.gold, 6)),
  picture('recharge/tuijian.png', 104, 104, recommended),
  picture('recharge/nums.png', 180, 26, figures),
  picture('recharge/gold.png', 34, 30, () => diamond(17, 14, 16.5)),
  picture('recharge/pay/bg1.png', 958, 580, picker),
  picture('recharge/pay/bg2.png', 958, 580, cardForm),
  picture('recharge/pay/alipay.png', 280, 86, wayPlate('wallet', '支付宝', RAMP.blue)),
  picture('recharge/pay/yinlian.png', 280, 86, wayPlate('swipe-card', '银联', RAMP.red)),
  picture('recharge/pay/chongzhika.png', 280, 86, wayPlate('smartphone', '手机充值卡', RAMP.green)),
];
