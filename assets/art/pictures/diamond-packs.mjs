// The six diamond packs on sale, from a single stone to an overflowing chest.

import { RAMP } from '../kit/palette.mjs';
import { inked, line } from '../kit/scenery.mjs';
import { halo, radial, sparkle } from '../kit/svg.mjs';
import { diamond, openChest } from '../kit/treasure.mjs';

/** Stones as [x, y, width, tilt], the farthest first. */
const stones = (...list) => list.map((stone) => diamond(...stone));

const PACKS = [
  () => stones([44, 45, 58, 0]),
  () => stones([26, 38, 38, -18], [62, 38, 38, 18], [44, 54, 48, 0]),
  () => stones([44, 26, 32, 0], [29, 42, 30, -22], [59, 42, 30, 20], [18, 60, 28, -28],
    [70, 60, 28, 26], [44, 50, 32, 6], [33, 68, 28, -8], [56, 68, 28, 12]),
  () => [
    stones([33, 22, 22, -24], [55, 22, 22, 24], [44, 18, 26, 0]),
    inked('M30 38Q6 56 15 74Q22 83 44 83T73 74Q82 56 58 38L65 26Q44 34 23 26Z',
      radial(RAMP.purple, { cx: 0.35, cy: 0.45, r: 0.7 }), 1.6),
    line('M30 38Q44 43 58 38M56 40q9 4 8 13', RAMP.gold[1], 3),
    stones([42, 62, 28, 0], [73, 76, 20, 20]),
  ],
  () => openChest(44, 78, 0.86, stones([-19, -37, 26, -20], [19, -37, 26, 20], [0, -42, 32, 0]),
    ['#3c68c8', '#141c54']),
  () => [
    halo(44, 36, 44, '#ffd860'),
    openChest(44, 80, 1.04, stones([-12, -56, 24, -14], [13, -56, 24, 18], [-25, -39, 24, -28],
      [25, -39, 24, 28], [-9, -36, 22, -6], [10, -36, 22, 10], [0, -48, 30, 0])),
    stones([13, 75, 22, -22], [75, 75, 22, 22], [29, 80, 16, 10], [60, 80, 16, -10]),
  ],
];

export default PACKS.map((pack, index) => ({
  file: `recharge/shop_tp_icon${index || ''}.png`,
  width: 88,
  height: 88,
  draw: () => [halo(44, 44, 44, '#48b8ff', 0.7), pack(), sparkle(30, 28, 8), sparkle(68, 20, 5)],
}));
