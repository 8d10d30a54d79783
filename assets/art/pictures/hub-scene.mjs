// The hub backdrop: a mountain valley at sunset, with a clearing for the five buildings.

import { lantern, timber } from '../kit/architecture.mjs';
import {
  TAU, blend, boulder, clouds, fir, foliage, frayed, haze, lightPool, line, masked, mix, motes,
  mountains, shape, stars, tuft, vignette,
} from '../kit/scenery.mjs';
import { circle, ellipse, grain, group, halo, linear, random, rect, times } from '../kit/svg.mjs';

const [WIDTH, HEIGHT] = [1366, 768];
const SUN = { x: 690, y: 186 };
const SHORE = 232;

/** The buildings stand further in when the window is narrow, so each road serves both sites. */
const ROADS = [
  ['M683 520Q560 520 450 580T200 612', 50],
  ['M683 520Q810 520 920 580T1180 622', 50],
  ['M683 520Q580 500 530 450', 42],
  ['M683 520Q790 495 835 440', 42],
  ['M683 520Q660 660 700 800', 120],
  ['M683 500Q650 420 690 370', 30],
  ['M690 370Q716 340 684 322', 17],
];

function sky() {
  const dusk = ['#191a4e', '#43307a', '#a8508a', '#ff9468', '#ffdc96'];
  const far = { lit: '#f0a09c', shade: '#7a56a0', mist: '#f0a08c', sunX: SUN.x };
  const near = { lit: '#c87490', shade: '#382c6c', mist: '#7c5890', sunX: SUN.x };
  return [
    rect(0, 0, WIDTH, SHORE + 10, { fill: linear(dusk) }),
    stars(8, 140, WIDTH, 110),
    haze(SUN.x, SUN.y, 480, 170, '#ffd080', 0.9),
    clouds(3, [[330, 70, 380], [1040, 52, 420]], '#52387e', '#f08c94'),
    clouds(7, [[540, 140, 220], [860, 122, 260]], '#c0648a', '#ffe0a8'),
    halo(SUN.x, SUN.y, 100, '#fff4c8'),
    circle(SUN.x, SUN.y, 25, { fill: '#fffdea' }),
    [[748, 140], [766, 130], [778, 146], [612, 152]].map(([x, y]) =>
      line(`M${x - 6} ${y - 2}q4-2 6 2q2-4 6-3`, '#6c3458', 1.2)),
    mountains(2, [[590, 182, 130], [800, 176, 140], [440, 122, 190], [950, 112, 200]], SHORE, far),
    mountains(6, [[270, 112, 260], [1110, 104, 260], [60, 62, 300], [1310, 48, 300]], 285, near),
  ];
}

function lake() {
  const next = random(4);
  const ripples = times(70, () => {
    const [y, long] = [next(SHORE, 300), next(6, 30)];
    const x = SUN.x + next(-1, 1) * next(0, 130);
    return line(`M${x - long / 2} ${y}h${long}`, '#fff6d0', 1, next(0.3, 0.9));
  });
  return [
    rect(470, SHORE - 1, 440, 90, { fill: linear(['#ffc890', '#c8708a', '#5c5090']) }),
    haze(SUN.x, SHORE + 24, 80, 44, '#fff0b8', 0.9),
    ripples,
  ];
}

/** Wooded spurs that close in on the lake from both sides, paler with distance. */
function forest() {
  const next = random(15);
  const spurs = [[244, 90, '#80588c', 17], [266, 150, '#51467c', 27], [292, 215, '#2c3a60', 40]];
  return spurs.map(([foot, gap, colour, tall]) => [1, -1].map((side) => {
    const ground = (out) => foot - Math.max(0, out - gap) * 0.045;
    const shoreX = SUN.x - side * (gap - 26);
    return [
      shape(`M${shoreX} ${foot + 2}L${SUN.x - side * 720} ${ground(720) - 4}v110`
        + `L${SUN.x - side * (gap + 130)} ${foot + 30}Z`, colour),
      times(Math.round(3400 / tall), () => {
        const out = next(gap, 720);
        const height = tall * next(0.7, 1.25) * Math.min(1, 0.45 + (out - gap) / 160);
        const lit = mix(colour, '#ffa880', 0.2);
        return fir(SUN.x - side * out, ground(out) + next(0, 6), height, colour, lit, side);
      }),
      haze(SUN.x - side * 430, foot + 8, 380, 18, '#d898b0', 0.35),
    ];
  }));
}

function meadow() {
  const next = random(31);
  const swells = [
    ['M-20 290Q250 280 480 300T880 300T1386 288', '#7d8850'],
    ['M-20 345Q160 320 400 372T900 380T1386 335', '#5f7c4a'],
    ['M-20 470Q140 420 380 480T960 490T1386 450', '#466c44'],
    ['M-20 690Q250 650 560 720T1386 670', '#2f563e'],
  ];
  return [
    group({ filter: grain(0.13, '0.012 0.05', 4) }, swells.map(([crest, colour]) =>
      shape(`${crest}V780H-20Z`, linear([[0, colour], [0.4, mix(colour, '#12303c', 0.62)]])))),
    times(1700, () => {
      const [x, y] = [next(0, WIDTH), next(310, 780)];
      const colour = next() < 0.5 ? '#173838' : mix('#b0b060', '#4c8050', (y - 300) / 400);
      return group({ opacity: next(0.3, 0.7) }, tuft(x, y, (y - 200) / next(42, 80), colour));
    }),
    times(46, (patch) => {
      const [x, y] = [next(0, WIDTH), next(360, 760)];
      const fill = ['#ffe9a8', '#f8a8c8', '#b8c0ff'][patch % 3];
      return times(7, () => circle(x + next(-22, 22), y + next(-7, 7), y / 400, { fill }));
    }),
  ];
}

function roads() {
  const next = random(9);
  const bed = (paint, margin) => [
    ROADS.map(([d, width]) => line(d, paint, width + margin)),
    ellipse(683, 545, 200 + margin / 2, 72 + margin / 2, { fill: paint }),
  ];
  const cobbles = [];
  for (let y = 296; y < HEIGHT + 10; y += y / 62) {
    for (let x = 100 + next(0, 20); x < 1270; x += y / 30) {
      const [long, deep] = [(y / 30) * next(0.78, 0.93), (y / 62) * 0.82];
      const fill = mix(mix('#d0a078', '#77647a', (y - 300) / 420), '#54465c', next(0, 0.55));
      cobbles.push(rect(x, y + next(-1, 1), long, deep, { rx: deep / 2.4, fill }));
    }
  }
  return [
    group({ filter: frayed(22, '0.04 0.09', 1), opacity: 0.8 }, bed('#6a5a48', 14)),
    masked(group({ filter: frayed(16, '0.05 0.1') }, bed('#fff', 0)),
      rect(100, 290, 1170, 490, { fill: linear(['#8a6450', '#372c3c']) }), cobbles),
  ];
}

function lamppost(x, y, scale) {
  return [
    lightPool(x, y, 110 * scale, 46 * scale, '#b88030'),
    haze(x, y, 18 * scale, 5, '#0c1020', 0.8),
    line(`M${x} ${y}v${-58 * scale}`, '#221a2a', 3.4 * scale),
    line(`M${x} ${y}v${-9 * scale}`, '#221a2a', 7 * scale),
    lantern(x, y - 66 * scale, scale),
  ];
}

function fence(x, y, posts, slope) {
  const wood = ['#2c1c1c', '#8a6444'];
  const [run, drop] = [(posts - 1) * 26, (posts - 1) * slope];
  return [
    [8, 17].map((up) => timber(x, y - up, x + run, y + drop - up, 2.6, wood)),
    times(posts, (n) => timber(x + n * 26, y + n * slope, x + n * 26, y + n * slope - 24, 4, wood)),
  ];
}

function oak(x, y, size, leaves) {
  return [
    haze(x, y, size * 1.3, size * 0.3, '#0a1424', 0.8),
    shape(`M${x - size / 6} ${y}q${size / 9} -8 ${size / 12} ${-size}h${size / 6}`
      + `q-2 ${size - 8} ${size / 12} ${size}Z`, '#2a1c24'),
    times(5, (index) => {
      const angle = TAU * (0.25 + index * 0.4);
      const [dx, dy] = [Math.cos(angle) * size * 0.5, Math.sin(angle) * size * 0.36];
      return foliage(x + dx, y - size * 1.15 + dy, size * 0.58, ...leaves);
    }),
  ];
}

function groves() {
  const firs = [[205, 318, 74], [160, 330, 96], [262, 312, 56], [105, 345, 120], [40, 372, 160],
    [-6, 430, 200]];
  const rocks = [[372, 440, 17], [396, 448, 9], [1030, 440, 15], [452, 690, 20], [930, 700, 17]];
  return [
    [1, -1].map((side) => firs.map(([out, y, tall]) => {
      const x = side > 0 ? out : WIDTH - out + 12;
      return haze(x, y, tall / 2, tall / 9, '#0a1424', 0.7)
        + fir(x, y, tall, '#15293e', '#4c6456', side);
    })),
    oak(322, 372, 46, ['#4a2440', '#f09a58']),
    oak(1088, 362, 48, ['#1a3440', '#a8b060']),
    fence(160, 392, 5, -2),
    fence(1150, 376, 5, 3),
    rocks.map(([x, y, size]) => haze(x, y + size / 2, size * 2, size / 2, '#0a1424', 0.8)
      + boulder(x, y, size, size * 0.72, '#282a48', '#a896a0')),
  ];
}

function foreground() {
  const bushes = [[20, 740, 100], [150, 775, 90], [290, 790, 70], [410, 800, 56]];
  return bushes.map(([x, y, size]) =>
    [x, WIDTH - x].map((at) => foliage(at, y, size, '#08141f', '#2c5648')));
}

const draw = () => [
  sky(),
  lake(),
  forest(),
  meadow(),
  roads(),
  lightPool(SUN.x, 330, 520, 170, '#8a5020'),
  groves(),
  blend('screen', haze(SUN.x, 250, 520, 130, '#ff9850', 0.35)),
  lamppost(466, 546, 1),
  lamppost(912, 540, 1),
  foreground(),
  motes(5, 34, [0, 380, WIDTH, 370], '#e8f078'),
  vignette(WIDTH, HEIGHT, 0.6),
];

export default [{ file: 'bg_world.jpg', width: WIDTH, height: HEIGHT, draw }];
