// The twelve dungeons' tiles: a small scene in its own colours over the dungeon's name.

import {
  archStones, archway, battlement, drum, lantern, litWindow, masonry, spire, timber,
} from '../kit/architecture.mjs';
import { emblem, glyph } from '../kit/glyph.mjs';
import { lettering } from '../kit/lettering.mjs';
import { GILT, RAMP } from '../kit/palette.mjs';
import {
  boulder, clouds, crystal, fir, flame, foliage, haze, jagged, line, mirrored, motes, mountains,
  place, shape, stars, tuft,
} from '../kit/scenery.mjs';
import { box, rim, rounded } from '../kit/surfaces.mjs';
import {
  circle, clip, ellipse, glow, group, halo, linear, path, polygon, radial, random, rect, stroke,
  times, tone,
} from '../kit/svg.mjs';

const [WIDTH, HEIGHT] = [140, 108];
const STRIP = 76;

const sky = (...colours) => rect(0, 0, WIDTH, STRIP + 4, { fill: linear(colours) });
const figure = (name, x, y, size, fill) => glyph(name, x, y, size, { fill });

/** A row of stalactites hanging from y, or of stalagmites when `length` is negative. */
function spikes(seed, y, length, fill) {
  const next = random(seed);
  return times(15, (index) => {
    const long = length * next(0.4, 1) * (0.45 + Math.abs(index - 7) / 7);
    const tooth = `q6 ${long / 3} 8 ${long}q2 ${-long * 0.7} 8 ${-long}Z`;
    return shape(`M${index * 10 - 8} ${y}${tooth}`, fill);
  });
}

const grassland = () => [
  sky('#3c8ce0', '#a8dcf8', '#fff8d0'),
  halo(112, 18, 34, '#fffbd0'),
  circle(112, 18, 7, { fill: '#fff' }),
  [[26, 16, 10], [40, 18, 8], [78, 25, 7]].map((cloud) => foliage(...cloud, '#e0f0ff', '#ffffff')),
  mountains(1, [[60, 30, 44], [100, 35, 44]], 54,
    { lit: '#e8f4ff', shade: '#6c98cc', mist: '#a8d0d8', sunX: 140 }),
  shape('M0 48Q40 42 80 52T140 46V80H0Z', linear(['#b0dc60', '#58a440'])),
  shape('M0 58Q40 52 80 64T140 60V80H0Z', linear(['#78c040', '#2c7830'])),
  shape('M92 53Q70 58 78 64T52 80H84Q98 68 88 63T95 53Z', '#f0d898'),
  line('M30 62V42', '#54341c', 3.5),
  foliage(30, 39, 17, '#1c5c2c', '#a8e058'),
  figure('deer', 114, 56, 24, '#6c3c1c'),
];

const scorchedCliff = (seed, points) => polygon(
  jagged(points, random(seed), 0.22, 3),
  stroke('#ff8828', 0.8, { fill: linear(['#541410', '#200808']) }),
);

const lavaRift = () => [
  sky('#300808', '#b02810', '#ffa030'),
  halo(70, 50, 56, '#ffd050'),
  shape('M62 42H78L112 80H28Z', linear(['#fff4a0', '#ffa020', '#f04810'])),
  flame(70, 56, 48, 0.2),
  scorchedCliff(3, [[-9, 8], [34, 18], [56, 50], [36, 84], [-9, 84]]),
  scorchedCliff(8, [[149, 4], [108, 20], [86, 50], [108, 84], [149, 84]]),
  line('M22 24l5 14l-7 10l8 16M120 28l-6 12l8 12l-4 14', '#ff7020', 1.4),
  motes(2, 12, [30, 5, 80, 50], '#ffb040', 0.9),
];

const deadMine = () => [
  sky('#54381c', '#2c1c10'),
  [[8, 14], [132, 16], [6, 52], [134, 54], [50, 0], [94, 0]].map(([x, y]) =>
    boulder(x, y, 26, 26, '#24140c', '#a8784c')),
  rect(34, 16, 72, 64, { fill: radial(['#000', '#0c0604', '#4c2c14'], { r: 0.7 }) }),
  line('M66 50L44 80M74 50L96 80', '#b8b0a8', 1.8),
  [33, 107].map((x) => timber(x, 14, x, 80, 7)),
  timber(24, 15, 116, 13, 8),
  halo(70, 54, 34, '#ffa838', 0.5),
  emblem('mine-wagon', 70, 53, 44, RAMP.bronze),
  lantern(107, 36, 0.85),
];

const boneCave = () => [
  sky('#1c2420', '#5c6c50'),
  halo(70, 44, 62, '#d8e8a0', 0.7),
  spikes(2, 0, 26, '#101410'),
  place(70, 78, 1, mirrored([30, 42, 54].map((x) =>
    path(`M${x} 0Q${x + 14}-22 ${x - 2} ${x / 2 - 62}Q${x + 6}-22 ${x - 5} 0Z`,
      stroke('#201c14', 0.8, { fill: linear(['#fbf2d8', '#8c7c58']) }))))),
  ellipse(70, 42, 20, 14, { fill: '#200808' }),
  [60, 80].map((x) => halo(x, 43, 11, '#ff3020')),
  emblem('dread-skull', 70, 42, 62, RAMP.parchment),
];

const HOWLING_WOLF = 'M53 17L55 20L51 26L56 23L56 26L50 33Q54 42 49 50L49 61L53 64H45L43 53'
  + 'L38 58L41 64H24Q12 66 8 56Q15 61 23 59Q22 48 34 41L33 38L37 35L36 32L39 30L34 25L42 25L46 22Z';

const wolfCastle = () => [
  sky('#0c1444', '#2c4c9c', '#6c8cc8'),
  stars(2, 40, WIDTH, 60),
  halo(40, 36, 48, '#d8e8ff', 0.8),
  circle(40, 36, 25, { fill: radial(['#ffffff', '#d0e0fc']) }),
  [[88, 42, 8], [124, 38, 8], [106, 28, 10]].map(([x, top, radius]) => [
    drum(x, top, 78, radius, ['#0c1030', '#38447c'], 5),
    spire(x, top, radius + 3, 20, ['#080c24', '#28306c']),
    litWindow(x, top + 14, 3.5, 8),
  ]),
  shape(HOWLING_WOLF, '#0a0c24'),
  shape('M0 64L56 62L64 68L80 72L140 68V80H0Z', '#0a0c24'),
];

const abyss = () => [
  sky('#0c0420', '#300c58'),
  times(6, (ring) => ellipse(70, 40, 78 - ring * 10, 46 - ring * 6,
    stroke('#b050ff', 3, { opacity: 0.12 + ring * 0.1, strokeDasharray: `${70 - ring * 7} 14` }))),
  halo(70, 40, 44, '#e050ff'),
  shape('M42 40Q70 14 98 40Q70 66 42 40Z', radial(['#fff0ff', '#f060e0', '#581090'])),
  shape('M70 27Q78 40 70 53Q62 40 70 27Z', '#0c0420'),
  place(70, 0, 1, mirrored(group({ filter: glow('#c060ff', 1) },
    shape('M70 80V50Q56 44 56 30Q57 18 46 14Q40 14 41 20Q44 16 48 22Q50 28 48 38Q47 58 56 80Z'
      + 'M22 80Q36 70 30 60Q28 54 33 50Q33 56 38 60Q46 68 40 80Z', '#10041c')))),
];

const frozenMarsh = () => [
  sky('#58a8d8', '#d0f4ff', '#ffffff'),
  mountains(5, [[76, 16, 46], [26, 8, 48], [122, 12, 44]], 52,
    { lit: '#ffffff', shade: '#4888c8', mist: '#b8e4f8', sunX: 70 }),
  rect(0, 50, WIDTH, 30, { fill: linear(['#78d0e0', '#1c6c90']) }),
  [[62, 58, 14], [84, 69, 17], [24, 72, 26], [120, 66, 22]].map(([x, y, size]) =>
    boulder(x, y, size, size / 4, '#88c8e8', '#ffffff')),
  [[14, 24, -20], [34, 22, 20], [23, 42, -3], [126, 20, 16], [116, 30, -6]].map(([x, tall, lean]) =>
    crystal(x, x < 70 ? 72 : 66, tall, lean, RAMP.cyan)),
  motes(6, 20, [0, 0, WIDTH, 70], '#ffffff', 0.8),
];

const blackChasm = () => [
  sky('#382c20', '#a87828', '#f8c040'),
  halo(70, 76, 60, '#ffe070'),
  [34, 106].map((x) => line(`M${x} 0V42`, '#0c0a0c', 2.4) + line(`M${x} 0V42`, '#8c7850', 0.8)),
  shape('M10 40H130V70Q106 46 70 46T10 70Z', '#141014'),
  line('M10 40H130', '#e0a840', 1),
  figure('wyvern', 70, 20, 32, '#0c0a0c'),
  place(70, 0, 1, mirrored([[36, 52], [45, 32], [54, 16], [63, 6]].map(([x, top]) => [
    rect(x, top, 9.5, 80, { fill: linear(['#3c3844', '#0c0a0c']) }),
    shape(`M${x} ${top}l4-3l5.5 3l-4 3Z`, '#78707c'),
    line(`M${x} ${top}V80`, '#f0b040', 0.8),
  ]))),
];

const grotto = () => [
  sky('#04242c', '#0c6c70', '#04303c'),
  shape('M62 0H82L108 62H44Z', linear(['#e0fff0c0', '#80ffe010'])),
  spikes(7, 62, -26, '#0c4c54'),
  rect(0, 60, WIDTH, 20, { fill: linear(['#40e8c8', '#086068']) }),
  haze(74, 64, 44, 9, '#ffffff', 0.9),
  boulder(74, 58, 15, 9, '#0c3840', '#88d8c0'),
  halo(74, 42, 24, '#ff90d0', 0.7),
  [[67, 15, -26], [81, 17, 24], [74, 27, 0]].map(([x, tall, lean]) =>
    crystal(x, 56, tall, lean, ['#fff0fa', '#ff9cd8', '#d84ca0', '#701c5c'])),
  spikes(4, 0, 38, linear(['#031418', '#1c6c6c'])),
  spikes(9, 82, -22, '#031418'),
];

const hauntedForest = () => [
  sky('#0c2010', '#48801c', '#c0e858'),
  times(9, (index) => fir(index * 17, 72, 46 + (index * 13 % 22), '#2c5c20')),
  haze(70, 68, 90, 16, '#e0ff90', 0.8),
  halo(70, 36, 50, '#d8f870', 0.7),
  place(70, 0, 1, mirrored(
    shape('M-1 20L5 4L7 18L15 10L13 26Q26 28 32 14L34 3L36 16L46 12L36 21Q32 36 16 40'
      + 'Q12 66 32 78H-1Z', '#0a1408'),
    halo(7, 41, 10, '#ffd030', 0.8),
    shape('M2 44L12 36Q12 46 2 44ZM-0.2 53L3 56L6 51L10 50L7 63L4 60L-0.2 66Z', '#ffe860'),
  )),
  place(70, 0, 1, mirrored(line('M64 80Q58 40 66 0M61 40Q52 30 48 14M62 22L40 4', '#0a1408', 4))),
  times(15, (index) => tuft(index * 10, 79, 9, '#0a1408')),
  motes(3, 9, [8, 20, 124, 46], '#f0ff70', 1.1),
];

const blackTower = () => [
  sky('#200818', '#8c1838', '#f06858'),
  halo(70, 22, 50, '#ff9070', 0.8),
  clouds(1, [[20, 26, 90], [124, 34, 90]], '#380c24', '#e05058'),
  line('M112 0L104 16L111 18L100 38', '#ffe8f0', 1.4),
  place(70, 0, 1, mirrored(
    shape('M-0.5 22H5L8 6L12 24L9 30L11 48L16 38L18 60L24 52L28 70L70 66V80H-0.5Z', '#100810'),
    line('M8 7L12 24L9 30L11 48M16 39L18 60', '#ff7860', 0.7),
  )),
  halo(70, 14, 14, '#ffd070'),
  circle(70, 14, 3.4, { fill: '#fff4c0' }),
  [40, 56, 76].map((y) => litWindow(70, y, y / 11, y / 5.5, RAMP.orange.slice(0, 3))),
];

function prison() {
  const stone = ['#1c2028', '#8c98a4'];
  const chain = (d) => line(d, '#10141c', 4.5)
    + path(d, stroke('#b8c4d0', 2.6, { strokeDasharray: '4 3', strokeLinecap: 'round' }));
  return [
    sky('#28344c', '#7888a0'),
    masonry(0, 16, WIDTH, 64, stone, 10),
    battlement(-4, 18, WIDTH + 8, stone, 8),
    shape(archway(70, 78, 50, 56), radial(['#fff0b0', '#e89030', '#582410'], { cy: 0.65 })),
    shape('M54 78Q54 62 64 59Q60 46 70 44Q80 46 76 59Q86 62 86 78Z', '#281010'),
    line('M52 22V78M61 22V78M70 22V78M79 22V78M88 22V78M45 40H95M45 66H95', '#10141c', 2.2),
    archStones(70, 47, 25, 9, stone),
    chain('M0 30Q14 62 42 56'),
    chain('M140 30Q126 62 98 56'),
  ];
}

const DUNGEONS = [
  ['平息草原', grassland],
  ['怒焰裂谷', lavaRift],
  ['死亡矿井', deadMine],
  ['骷髅洞穴', boneCave],
  ['影狼城堡', wolfCastle],
  ['黑暗深渊', abyss],
  ['冰川沼泽', frozenMarsh],
  ['黑石深渊', blackChasm],
  ['石窟洞穴', grotto],
  ['妖怪深林', hauntedForest],
  ['黑石高塔', blackTower],
  ['高塔监狱', prison],
];

const framed = (name, scene) => [
  group(
    { clipPath: clip(rounded(box(1, 1, WIDTH - 2, HEIGHT - 2), 6)) },
    scene,
    rect(0, STRIP, WIDTH, HEIGHT - STRIP, { fill: linear(RAMP.slate.slice(2)) }),
    line(`M0 ${STRIP}H${WIDTH}`, GILT, 1),
  ),
  rim(box(0, 0, WIDTH, HEIGHT), 7, 4, RAMP.bronze),
  lettering(name, WIDTH / 2, 90, 24, { spacing: 2 }),
];

const locked = (name, scene) => [
  group({ filter: tone(0.12, 0.8) }, framed(name, group({ filter: tone(1, 0.7) }, scene))),
  halo(70, 40, 34, '#000', 0.8),
  emblem('plain-padlock', 70, 40, 38, RAMP.steel),
];

export default DUNGEONS.flatMap(([name, scene], index) =>
  [['N', framed],
  ['D', locked]].map(([state, present]) => ({
    file: `btn_biglevel${state}${index}.png`,
    width: WIDTH,
    height: HEIGHT,
    draw: () => present(name, scene()),
  })));
