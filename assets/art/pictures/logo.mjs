// The title's own props: the game's name in gold, and the braziers that flank the gate.

import { SERIF, text } from '../kit/lettering.mjs';
import { RAMP } from '../kit/palette.mjs';
import { haze, inked, line, mirrored, place, shape } from '../kit/scenery.mjs';
import { jewel } from '../kit/surfaces.mjs';
import {
  across, bevel, circle, group, halo, linear, shadow, sparkle, stroke, times,
} from '../kit/svg.mjs';

const NAME = '塔沃远征';
const BURNISHED = [[0, '#fffef4'], [0.28, '#ffe9a0'], [0.52, '#f4bc48'], [0.56, '#d08a24'],
  [0.8, '#f0b444'], [1, '#ffe498']];

function name() {
  const letters = (dy, style) =>
    text(NAME, 310, 82 + dy, 126, { font: SERIF, weight: 700, spacing: 6, ...style });
  const gold = linear(BURNISHED, { gradientUnits: 'userSpaceOnUse', y1: 22, y2: 142 });
  return [
    group({ filter: shadow(5, 4, '#08041a', 0.9) }, letters(4, stroke('#1c0a10', 17))),
    letters(0, stroke('#1c0a10', 17)),
    [5, 3, 1].map((depth) => letters(depth, stroke('#8a4414', 10))),
    letters(0, stroke('#3c1410', 8)),
    group({ filter: bevel(2, 0.95, 0.55) }, letters(0, stroke(gold, 3.6, { fill: gold }))),
  ];
}

/** The sword that underlines the name, point to the right. */
const sword = () => place(0, 170, 1,
  inked('M118-8H560L606 0L560 8H118Z', linear(['#ffffff', '#d3dcea', '#66749c', '#a8b4d0']), 2),
  line('M136 0H520', '#38406c', 1.4),
  inked('M48-5H108V5H48Z', linear(RAMP.red), 1.6),
  times(7, (turn) => line(`M${54 + turn * 8}-4l-3 8`, RAMP.gold[1], 1.2)),
  inked('M104-6Q106-18 98-26Q120-22 120-8L134 0L120 8Q120 22 98 26Q106 18 104 6Z',
    linear(RAMP.gold), 1.8),
  jewel(114, 0, 9, RAMP.cyan),
  jewel(38, 0, 13, RAMP.red));

const wings = () => place(310, 86, 1, mirrored(
  inked('M262 34Q292 28 298 8L288 12Q306-4 304-22L294-12Q308-36 300-62Q292-34 272-22Q280 6 262 34Z',
    linear(RAMP.gold.slice(0, 3)), 2),
  line('M276 16L288 12M279-2L294-12', RAMP.gold[3], 1.4),
));

const logo = () => [
  haze(310, 96, 310, 96, '#ff9040', 0.4),
  wings(),
  sword(),
  name(),
  [[84, 34, 15], [372, 30, 11], [540, 166, 13]].map(([x, y, size]) =>
    halo(x, y, size, '#fff0c0') + sparkle(x, y, size)),
];

function brazier() {
  const iron = across(['#1c1424', '#7c6470', '#40323f', '#140e1c']);
  const coals = linear(['#ffe070', '#e84814']);
  return place(60, 0, 1,
    inked('M-34 108H34L38 118H-38Z', across(['#302844', '#806c80', '#241c34'])),
    mirrored(
      line('M22 32Q8 56 18 78T30 106', '#140e1c', 7),
      line('M22 32Q8 56 18 78T30 106', '#6c5460', 3.4),
    ),
    inked('M-6 36H6V96L14 108H-14L-6 96Z', iron),
    inked('M-17 62H17V69H-17Z', across(RAMP.gold.slice(1))),
    inked('M-46 8H46Q42 40 0 43Q-42 40-46 8Z', iron, 1.6),
    [-28, -14, 0, 14, 28].map((x) =>
      shape(`M${x - 3} 15h6l${-x / 7 - 1} ${17 - Math.abs(x) / 4}h-4Z`, coals)),
    inked('M-51 1H51L48 10H-48Z', linear(['#ffe0a0', '#c58a2c', '#5c3414'])),
    [-40, -20, 0, 20, 40].map((x) => circle(x, 5.5, 1.6, { fill: '#5c3414' })));
}

export default [
  { file: 'gamename.png', width: 620, height: 200, oversample: 2, draw: logo },
  { file: 'latai.png', width: 120, height: 120, draw: brazier },
];
