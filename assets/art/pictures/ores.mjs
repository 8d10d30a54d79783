// What is mined and what mines it: ores, their regrowth, crystal shards and the pickaxe.

import { RAMP } from '../kit/palette.mjs';
import { boulder, crystal, haze, inked, line, place } from '../kit/scenery.mjs';
import { glow, group, halo, linear, path, sparkle, stroke } from '../kit/svg.mjs';

const STONE = ['#221e30', '#9890a4'];
const SPENT = ['#221e30', '#86809a'];

const METALS = [
  { name: 'jin', ramp: ['#fffbd0', '#ffd23c', '#e0940c', '#8c4c08'], shine: 0.75, spikes: 5 },
  { name: 'yin', ramp: ['#ffffff', '#e4f0ff', '#9cb4d8', '#4c608c'], shine: 0.55, spikes: 3 },
  { name: 'tong', ramp: ['#f8b888', '#d87840', '#a04824', '#582414'], shine: 0.15, spikes: 0 },
];
const SPIKES = [[60, 58, 54, 4], [46, 62, 46, -28], [74, 64, 48, 30], [32, 82, 34, -50],
  [92, 90, 32, 44]];
const NUGGETS = [[48, 57, 12], [58, 63, 7], [79, 76, 8], [25, 88, 6], [94, 87, 6]];
const VEINS = 'M19 70L34 58L46 49L60 44L72 35L67 47L56 54L44 64L32 66Z'
  + 'M36 92L50 80L64 77L76 66L94 60L84 71L72 82L56 85Z';

const SHARDS = [
  ['#ffd0c8', '#ff5448', '#c81428', '#680818'],
  ['#ffe8c0', '#ffa030', '#e86410', '#80300c'],
  ['#ffffd8', '#fff048', '#e0b810', '#80640c'],
  ['#e0ffd0', '#68e850', '#20a038', '#0c5424'],
  ['#e8ffff', '#58f0e8', '#14b0c0', '#085868'],
  ['#d0e4ff', '#5890ff', '#2448e0', '#101c80'],
  ['#f8dcff', '#c868ff', '#8428d8', '#400c78'],
];

const contactShadow = () => haze(60, 99, 58, 11, '#000', 0.9);

const ore = ({ ramp, shine, spikes }) => [
  contactShadow(),
  halo(60, 55, 55, ramp[1], shine),
  SPIKES.slice(0, spikes).map((spike) => crystal(...spike, ramp)),
  boulder(58, 68, 42, 39, ...STONE, 11),
  boulder(92, 88, 20, 17, ...STONE),
  boulder(26, 90, 18, 14, ...STONE),
  path(VEINS, stroke(ramp[3], 1.4, { fill: linear(ramp.slice(0, 3), { x2: 0.6 }) })),
  NUGGETS.map(([x, y, size]) => boulder(x, y, size, size, ramp[2], ramp[spikes ? 0 : 1])),
  halo(48, 57, 24, ramp[1], shine),
  spikes > 0 && sparkle(46, 54, 11),
];

const regrowing = () => [
  contactShadow(),
  [[58, 74, 28, 2], [46, 78, 22, -28], [72, 78, 23, 30]].map((bud) =>
    crystal(...bud, ['#e8f0f4', '#a8c0cc', '#68849c', '#384860'])),
  boulder(58, 84, 36, 22, ...SPENT, 11),
  boulder(92, 94, 14, 10, ...SPENT),
  boulder(26, 95, 13, 9, ...SPENT),
];

const rubble = () => [
  contactShadow(),
  [[58, 86, 20], [34, 93, 14], [84, 92, 16], [52, 99, 9], [102, 100, 7], [18, 100, 6], [70, 101, 6]]
    .map(([x, y, size]) => boulder(x, y, size, size * 0.72, ...SPENT)),
];

const shard = (ramp) => [
  halo(22, 27, 22, ramp[1], 0.6),
  crystal(17, 48, 24, -26, ramp),
  crystal(26, 49, 22, 38, ramp),
  place(20, 49, '1.25 1', crystal(0, 0, 46, 6, ramp)),
  sparkle(17, 16, 6),
];

const pickaxe = () => group(
  { filter: glow('#000', 1.5, 0.6) },
  line('M32 22L97 96', '#170d1c', 11),
  line('M32 22L97 96', '#a06a3a', 8),
  line('M34 21L99 95', '#e0b884', 1.8),
  line('M77 73L95 94', '#6e2410', 9),
  line('M75 77l7-5M80 83l7-5M85 89l7-5M90 94l7-5', '#d0561a', 1.4),
  inked('M6 68Q8 36 30 19Q52 2 82 6Q56 14 41 30Q20 44 6 68Z', linear(RAMP.steel, { x2: 0.7 }), 1.6),
  line('M9 59Q14 37 32 22Q50 8 72 7', '#fff', 1.2, 0.8),
  inked('M25 24L36 14L48 28L37 38Z', linear(RAMP.gold), 1.4),
);

const picture = (name, width, height, draw) =>
  ({ file: `mining/${name}.png`, width, height, draw });

export default [
  ...METALS.map((metal) => picture(`${metal.name}kuang`, 120, 110, () => ore(metal))),
  picture('shengzhang1', 120, 110, regrowing),
  picture('shengzhang2', 120, 110, rubble),
  ...SHARDS.map((ramp, index) => picture(`shuijing_${index}`, 44, 52, () => shard(ramp))),
  picture('gao', 110, 110, pickaxe),
];
