// The mine: a lamplit rock face with a ledge for each ore, and the dark that frames it.

import { barrel, lantern, timber } from '../kit/architecture.mjs';
import {
  blend, boulder, haze, jagged, lightPool, line, mix, motes, place, shape,
} from '../kit/scenery.mjs';
import {
  blur, circle, grain, group, halo, linear, move, path, polygon, radial, random, rect,
  times,
} from '../kit/svg.mjs';

const [WIDTH, HEIGHT] = [1366, 768];
/** Narrow windows see this much more rock above and below. */
const MARGIN = 48;
const FLOOR = 528;
const ROCK = ['#141124', '#665c7c'];
const SILHOUETTE = ['#080610', '#2c243c'];
const LEDGE = ['#241c2c', '#8a7680'];

/** Where the game stands each ore: x, y from the bottom, and its clockwise tilt. */
const ORES = [
  [222, 622, 0], [429, 639, 16], [679, 637, 18], [1065, 604, 0], [411, 494, 0], [946, 488, -11],
  [697, 464, 0], [1161, 463, 0], [225, 373, 0], [539, 346, 0], [1026, 335, 16], [821, 330, 0],
];
const LAMPS = [
  [322, 196], [566, 226], [838, 172], [1196, 150], [668, 436], [136, 300], [1240, 420],
];

const everywhere = (style) => rect(0, -MARGIN, WIDTH, HEIGHT + 2 * MARGIN, style);

function rockFace() {
  const next = random(5);
  const slabs = times(11, (row) => times(13, (column) => ({
    x: column * 116 + (row % 2) * 58 + next(-26, 26) - 30,
    y: row * 60 - 60 + next(-16, 16),
    size: next(58, 96),
    nearness: next(),
  }))).flat().sort((a, b) => a.nearness - b.nearness);
  return slabs.map(({ x, y, size, nearness }) => [
    haze(x + 8, y + size * 0.4, size * 1.4, size * 0.8, '#060410', 0.6),
    boulder(x, y, size, size * 0.66, ROCK[0], mix(...ROCK, 0.55 + nearness * 0.45)),
  ]);
}

/** A timbered gallery that runs into the rock from (x, FLOOR). */
const gallery = (x, glow) => place(x, FLOOR, 1,
  rect(-52, -128, 104, 130, { fill: radial([glow, '#141030', '#06040e'], { cy: 0.68, r: 0.6 }) }),
  [0.36, 0.62, 1].map((depth) => place(0, (depth - 1) * 42, depth, group(
    { opacity: 0.25 + depth * 0.75 },
    [-52, 52].map((side) => timber(side, 2, side * 0.92, -126, 13)),
    timber(-64, -128, 64, -128, 15),
  ))),
  line('M-6-30L-26 4M6-30L26 4', '#8c8498', 2, 0.8));

function ledge([x, y, tilt]) {
  const next = random(x);
  const lip = jagged([[-84, 0], [-58, 15], [0, 20], [56, 15], [86, 0]], next, 0.16, 2);
  const brink = lip.map(([px, py]) => [px * 0.95, py + next(11, 18)]);
  const under = [[-46, 26, 34], [46, 26, 34], [-16, 46, 30], [20, 38, 36]];
  return group(
    { transform: `translate(${x} ${HEIGHT - y}) rotate(${tilt}) translate(0 40)` },
    haze(0, -40, 104, 84, '#080614', 0.85),
    haze(8, 58, 116, 60, '#04020a', 0.9),
    under.map(([dx, dy, size]) => boulder(dx, dy, size, size * 0.8, ROCK[0], '#6c5c70', x + dx)),
    polygon([[-84, 0], ...brink, [86, 0]], { fill: linear(['#54445c', LEDGE[0]]) }),
    polygon([...lip, [60, -12], [0, -15], [-60, -11]], { fill: linear(['#3c3248', LEDGE[1]]) }),
    line(`M${lip.join('L')}`, '#c0a8a0', 1.4, 0.8),
  );
}

function floor() {
  const next = random(17);
  return [
    rect(0, FLOOR - 4, WIDTH, 300, { fill: linear(['#2c2434', '#54444c', '#2c2434']) }),
    times(34, (index) => {
      const [x, size] = [index * 42 + next(-14, 14), next(12, 28)];
      const inDoorway = Math.abs(x - 376) < 74;
      return !inDoorway && boulder(x, FLOOR - 4 + next(-4, 4), size, size * 0.66, ...ROCK);
    }),
    times(90, () => {
      const size = next(2, 7);
      return boulder(next(0, WIDTH), next(FLOOR + 12, 810), size, size * 0.6, ...LEDGE);
    }),
    times(32, (index) => {
      const x = index * 46 - 20;
      return timber(x, 596, x + (x - WIDTH / 2) * 0.06, 640, 11, ['#241610', '#6c4830']);
    }),
    [604, 630].map((y) => timber(0, y, WIDTH, y, 4.5, ['#282838', '#a8a8c0'])),
  ];
}

const ladder = (x, top, foot) => [
  times(Math.floor((foot - top) / 20), (rung) =>
    timber(x - 14, top + 12 + rung * 20, x + 14, top + 12 + rung * 20, 3.5)),
  [-14, 14].map((side) => timber(x + side, top, x + side, foot, 4.5)),
];

const timbering = () => [
  [92, WIDTH - 84].map((x) => [
    timber(x, -MARGIN, x, FLOOR + 14, 26),
    timber(x, 130, x + (x < 683 ? 84 : -84), 34, 15),
    [150, 380].map((y) => [
      rect(x - 15, y, 30, 12, { rx: 2, fill: linear(['#6c6c84', '#20202c']) }),
      [-8, 8].map((dx) => circle(x + dx, y + 6, 2, { fill: '#b0b0c4' })),
    ]),
  ]),
  timber(0, 30, WIDTH, 30, 22),
  timber(92, 262, 146, 262, 7),
  timber(1282, 382, 1230, 382, 7),
  timber(668, 398, 668, 384, 6),
  ladder(922, 350, FLOOR + 10),
  barrel(140, FLOOR + 26, 1.7),
  barrel(1222, FLOOR + 26, 1.6),
];

function lighting() {
  const ambient = [
    everywhere({ fill: '#6c70b0' }),
    LAMPS.map(([x, y]) => halo(x, y, 330, '#fff0d0')),
  ];
  return [
    blend('multiply', ambient),
    LAMPS.map(([x, y]) => [
      lightPool(x, y, 210, 190, '#a07430'),
      line(`M${x} ${y - 18}V${y < 250 ? 40 : y - 40}`, '#14101c', 2),
      lantern(x, y, 1.35),
    ]),
    blend('screen', path('M700-48H790L640 540H400Z',
      { fill: linear(['#78b8ff40', '#78b8ff00']), filter: blur(14, 0.2) })),
    motes(4, 40, [100, 40, 1166, 500], '#ffc880', 1),
  ];
}

const cavern = () => [
  group(
    { filter: grain(0.05, '0.05 0.12', 4) },
    everywhere({ fill: '#0c0a18' }),
    rockFace(),
    floor(),
    ORES.map(ledge),
  ),
  gallery(376, '#3c88c8'),
  timbering(),
  lighting(),
];

function foreground() {
  const next = random(2);
  const height = HEIGHT + 2 * MARGIN;
  const stalactites = times(58, (index) => {
    const [x, long, wide] = [index * 24 + next(-8, 8), next(26, 56), next(12, 24)];
    const d = `M${x - wide} 0q${wide * 0.8} ${long / 2} ${wide} ${long}`
      + `q${wide * 0.2} ${-long / 2} ${wide} ${-long}Z`;
    return shape(d, linear(['#0a0814', '#282038']));
  });
  const rubble = times(30, (index) => {
    const size = next(18, 52);
    return boulder(index * 47 + next(-12, 12), height - 10, size * 1.4, size, ...SILHOUETTE);
  });
  const gloom = radial([[0.7, '#060410', 0], [1, '#060410', 0.28]], { r: 0.72 });
  return [rect(0, 0, WIDTH, height, { fill: gloom }), stalactites, rubble];
}

export default [
  { file: 'mining/bg.jpg', width: WIDTH, height: HEIGHT, draw: cavern },
  { file: 'mining/bg2.jpg', width: 1152, height: 864, draw: () => move(-107, MARGIN, cavern()) },
  { file: 'mining/beijingshang.png', width: WIDTH, height: 864, draw: foreground },
];
