// The six heroes, as round portraits and as framed squares.
//
// Each is a bust about the origin, which lies between the eyes; the picture spans about ±66.

import { RAMP } from '../kit/palette.mjs';
import { flame, inked, line, mirrored, motes, place, shape, turn } from '../kit/scenery.mjs';
import { box, jewel, rim, ring, rounded } from '../kit/surfaces.mjs';
import {
  across, circle, clip, ellipse, glow, group, halo, linear, path, radial, rect, shadow, stroke,
  times,
} from '../kit/svg.mjs';

const FAIR = ['#ffe2c4', '#f2b890', '#b87058'];
const TANNED = ['#f4c090', '#d89060', '#8c4c34'];
const DARK = '#170d1c';

const lit = (ramp) => linear(ramp, { x1: 0.1, y1: 0.1, x2: 0.95, y2: 0.8 });
const steel = () => across(['#8b98b4', '#f4f8ff', '#aab6d0', '#6a7694', '#363c58']);
const gold = () => lit(RAMP.gold);

/** A head and neck; `jaw` is half the chin's width. */
function face(skin, jaw) {
  const outline = `M-21-22V4Q-20 19 ${-jaw} 28Q0 33 ${jaw} 28Q20 19 21 4V-22Z`;
  return [
    inked(`M${-jaw - 3} 20V44Q0 54 ${jaw + 3} 44V20Z`, linear([skin[2], skin[2], skin[1]])),
    inked(outline, across([skin[1], skin[0], skin[0], skin[1], skin[2]])),
    shape(outline, linear([[0.2, skin[2], 0.9], [0.45, skin[2], 0]])),
  ];
}

const nose = (skin) => [
  shape('M1 0L5 11.5L0 14L-3.5 12L1.5 11Z', skin[2], 0.75),
  line('M-1 2L-1.5 9', '#fff', 1.2, 0.5),
];

const eyes = (iris, open = 4) => mirrored(
  shape(`M4.5 1.5Q9 ${-open - 1} 16.5-1.5Q12 ${open + 0.5} 4.5 1.5Z`, '#fff'),
  circle(10, 0, 2.7, { fill: iris }),
  circle(10, 0, 1.3, { fill: DARK }),
  line(`M4.2 1.5Q9 ${-open - 1} 17.2-1.8`, DARK, 1.6),
) + circle(-11, -0.9, 0.8, { fill: '#fff' }) + circle(9, -0.9, 0.8, { fill: '#fff' });

const frown = (fill) => mirrored(shape('M3-2L4-6L18-10L20-5.5L16-6.5Z', fill));
const shoulders = (fill) => inked('M-64 76Q-62 42-20 34Q0 50 20 34Q62 42 64 76Z', fill);

const pauldrons = (fill, trim) => mirrored(
  inked('M34 62Q50 50 70 60V80H38Z', fill),
  inked('M24 40Q44 22 68 50Q48 46 31 62Z', fill, 1.5),
  line('M32 59Q47 44 65 47.5', trim, 2.6),
  circle(38, 42, 1.8, { fill: trim }),
);

function warrior() {
  const hair = ['#8a5430', '#3c2014'];
  return [
    place(38, 8, 1, turn(24,
      inked('M-5-14H5V50H-5Z', steel()),
      inked('M-3-38H3V-16H-3Z', '#5c2c1c'),
      inked('M-15-21Q0-16 15-21L13-13H-13Z', gold()),
      circle(0, -41, 4.5, stroke(DARK, 1.2, { fill: gold() })))),
    shoulders(steel()),
    face(TANNED, 11),
    pauldrons(lit(RAMP.steel), RAMP.gold[1]),
    inked('M-26 34Q0 48 26 34L24 48Q4 68-24 50Z', lit(RAMP.red)),
    line('M-20 43Q2 57 20 45', RAMP.red[3], 1.2),
    inked('M-21 6Q-15 20-8 17Q0 13 8 17Q15 20 21 6Q23 28 8 36Q0 39-8 36Q-23 28-21 6Z', lit(hair)),
    shape('M-7 22Q0 19 7 22Q0 28-7 22Z', TANNED[1]),
    line('M-7 22Q0 20.5 7 22', DARK, 1.4),
    nose(TANNED),
    eyes('#3a78c8', 3.2),
    frown(hair[1]),
    inked('M-5-38Q-16-58 2-63Q28-66 38-40Q30-48 24-46Q30-40 29-30Q20-44 5-38Z', lit(RAMP.red)),
    line('M0-43Q2-58 22-54M4-42Q10-51 20-46', RAMP.red[3], 1),
    inked('M-26-8Q-28-40 0-43Q28-40 26-8L0-11Z', steel(), 1.5),
    mirrored(inked('M19-10H27L28 12L17 25L15 12L19 6Z', lit(RAMP.steel))),
    inked('M-27-17Q0-22 27-17V-9Q12-13 3-8L0 0L-3-8Q-12-13-27-9Z', gold()),
    inked('M-3-20V-44H3V-20Z', gold(), 1),
  ];
}

function mage() {
  const white = lit(['#ffffff', '#dfe4f4', '#8c94bc']);
  const cloth = lit(['#6c9cff', '#2c4cc0', '#141c5c']);
  return [
    shoulders(cloth),
    mirrored(inked('M18 44L30 16L42 40L24 70Z', cloth),
      line('M30 19L40 40L24 68', RAMP.gold[1], 2)),
    inked('M-22-14Q-34 14-28 36L0 30L28 36Q34 14 22-14Z', white),
    face(FAIR, 10),
    inked('M-21 5Q-14 16 0 13Q14 16 21 5Q26 34 12 50L9 46Q8 58 0 68Q-8 58-9 46L-12 50Q-26 34-21 5Z',
      white),
    line('M-13 30Q-12 38-9 44M13 30Q12 38 9 44M-3 32Q-4 46 0 58M5 32V42', '#8c94bc', 1),
    ellipse(0, 22, 4.5, 2.4, { fill: '#7c3c3c' }),
    mirrored(inked('M0 14Q10 12 14 20Q17 25 23 25Q10 30 0 19Z', '#fff', 0.9)),
    nose(FAIR),
    eyes('#28b0e8', 3.2),
    mirrored(inked('M3-3Q6-10 15-9L24-3Q13-6 3-3Z', '#fff', 0.8)),
    inked('M-54-8Q-36-28 0-28Q36-28 54-12Q40-6 22-11Q0-16-22-10Q-40-3-54-8Z', cloth, 1.5),
    inked('M-24-22Q-16-42-4-57Q14-64 34-46Q22-50 14-47Q18-34 25-23Q0-28-24-22Z', cloth, 1.5),
    inked('M-24-21L-21-29Q0-35 21-30L25-22Q0-27-24-21Z', gold()),
    jewel(0, -29, 8, RAMP.cyan),
    line('M-44 76L-45 28', DARK, 6),
    line('M-44 76L-45 28', '#a06a3a', 3.6),
    halo(-45, 18, 26, '#70e4ff'),
    circle(-45, 18, 8, { fill: radial(RAMP.cyan.slice(0, 3), { cx: 0.4, cy: 0.35 }) }),
    line('M-54 19Q-52 28-45 28T-36 19', RAMP.gold[1], 2.4),
  ];
}

const knight = () => [
  shoulders(steel()),
  inked('M-22 42H22L18 78H-18Z', lit(RAMP.blue)),
  jewel(0, 55, 9, RAMP.gold),
  pauldrons(gold(), '#fff6cf'),
  inked('M-20 24H20L25 40Q0 50-25 40Z', steel()),
  mirrored(
    inked('M22-6Q44-6 48-20L42-19Q54-28 52-38L46-33Q52-44 45-56Q38-38 22-28Z',
      linear(['#ffffff', '#b8c4e4'])),
    line('M27-13L42-19M27-19L46-33', '#7c88b0', 1),
  ),
  inked('M-25-18Q-24-40 0-46Q24-40 25-18L26 20L0 38L-26 20Z', steel(), 1.6),
  shape('M0-46Q24-40 25-18L26 20L0 38Z', '#242c58', 0.22),
  inked('M-26-12L-5-8V-43L0-52L5-43V-8L26-12V2L5 7V34L0 39L-5 34V7L-26 2Z', gold()),
  mirrored(
    shape('M0-3L22-7.5V-1L2 3.5V24H0Z', DARK),
    path('M6-1.6L17-4L15-1L8 0.6Z', { fill: '#c8f4ff', filter: glow('#40c0ff', 1.2) }),
    times(3, (hole) => line(`M${10 + hole * 5} ${13 - hole}v${10 - hole * 2}`, DARK, 1.8)),
  ),
  jewel(0, -22, 7, RAMP.blue),
];

function barbarian() {
  const mane = lit(['#ffa040', '#d0501c', '#6e2410']);
  const fur = 'M20 32l10-7l2 6l11-6l1 7l12-3l-1 8l13 2L70 78H30l2-9l-8-3l4-8l-8-4l4-8Z';
  return [
    shoulders(lit(TANNED)),
    mirrored(inked(fur, linear(['#e8dcc8', '#94806c', '#4c3c38'])),
      line('M36 42l5 9M48 42l5 9M40 58l3 8M54 56l3 8', '#5c4c44', 1.2)),
    mirrored(inked('M0-20H24Q36-2 33 10L39 16L32 19L35 32L22 30H0Z', mane)),
    face(TANNED, 13),
    mirrored(shape('M6-6H20V4L18 13L15 5L12 14L9 5L6 7Z', '#2860c8', 0.85)),
    inked('M-22 6Q-16 19-8 16Q0 13 8 16Q16 19 22 6Q29 30 16 44L13 40L7 54H-7L-13 40L-16 44'
      + 'Q-29 30-22 6Z', mane),
    inked('M-6 52H6L8 62L0 72L-8 62Z', mane),
    inked('M-7 49H7V55H-7Z', gold()),
    inked('M-9 21Q0 17 9 21L7 31Q0 35-7 31Z', '#480c14'),
    shape('M-8 21Q0 18 8 21L7.5 24H-7.5ZM-6 30H6Q0 34-6 30Z', '#fff'),
    mirrored(inked('M0 14Q14 13 15 26L13 39Q10 20 0 18.5Z', '#f08030', 0.9)),
    nose(TANNED),
    eyes('#58a038', 3),
    frown('#8c2c10'),
    mirrored(
      inked('M20-14Q52-14 51-38Q50-50 39-57Q44-44 38-36Q32-30 18-31Z', lit(RAMP.parchment), 1.5),
      line('M30-31Q34-24 31-16M39-36Q45-32 45-23', '#94743c', 1),
    ),
    inked('M-25-12Q-25-40 0-41Q25-40 25-12Z', across(['#4c4858', '#a8a4b4', '#585468', '#242030'])),
    inked('M-26-19Q0-23 26-19V-10Q10-13 0-7Q-10-13-26-10ZM-4-20V-42H4V-20Z', lit(RAMP.bronze)),
    [-20, -10, 0, 10, 20].map((x) => circle(x, -15.5, 1.5, { fill: '#fff0c8' })),
  ];
}

function warlock() {
  const robe = lit(['#a868e8', '#54248c', '#1c0c38']);
  const fel = ['#18a040', '#58e850', '#c0ff80', '#f8ffe0'];
  return [
    shoulders(robe),
    mirrored(inked('M38 44Q52 36 54 16Q64 36 54 52ZM28 42Q38 34 39 22Q47 36 41 48Z',
      lit(RAMP.parchment))),
    inked('M0-57Q30-42 35-6Q40 22 26 38L0 54L-26 38Q-40 22-35-6Q-30-42 0-57Z', robe, 1.6),
    path('M0-26Q18-26 26 0Q28 22 0 44Q-28 22-26 0Q-18-26 0-26Z',
      stroke(RAMP.gold[1], 2.4, { fill: '#0c0416' })),
    shape('M-18-14Q0-22 18-14L19 8L12 16L9 28L0 34L-9 28L-12 16L-19 8Z',
      linear([[0, '#0c0416'], [0.35, '#6c6490'], [0.6, '#c4c4d8'], [1, '#a0d8a0']])),
    mirrored(
      shape('M2 2L4-4L18-8L17 4L9 7Z', '#0c0416'),
      halo(10, 0, 14, fel[1], 0.9),
      shape('M4.5 2L16-3.5Q14 5 4.5 2Z', fel[3]),
      shape('M0 8L3 15H0Z', DARK),
      line('M17 9L11 14', '#484068', 1.4),
    ),
    line('M-9 21Q0 26 9 21M-5.5 20v6M-2 21v7M2 21v7M5.5 20v6', DARK, 1.1),
    line('M0-47L5-40L0-32L-5-40Z', fel[2], 1.6),
    halo(0, 56, 32, fel[1], 0.7),
    flame(0, 68, 32, 0.3, fel),
  ];
}

function archer() {
  const cloak = lit(['#7cd060', '#2c8040', '#103a24']);
  const hair = lit(['#fff4b8', '#f0c458', '#a86c24']);
  return [
    [18, 28, 38].map((lean) => place(22, 40, 1, turn(lean,
      line('M0 0V-68', '#e0b884', 1.8),
      inked('M0-54L-4-60V-74L0-69L4-74V-60Z', lean === 28 ? '#fff' : RAMP.red[1], 0.9)))),
    shoulders(cloak),
    inked('M0-50Q28-44 32-8Q36 22 22 40H-22Q-36 22-32-8Q-28-44 0-50Z', cloak, 1.6),
    inked('M0-36Q26-32 26 0Q28 26 16 40H-16Q-28 26-26 0Q-26-32 0-36Z', '#a86c24'),
    mirrored(inked('M19-2L42-14Q34 6 19 11Z', lit(FAIR)), line('M24 3L35-7', FAIR[2], 1.2)),
    face(FAIR, 4.5),
    inked('M-24 36L0 48L24 36L28 46L0 60L-28 46Z', cloak),
    jewel(0, 52, 7, RAMP.green),
    mirrored(ellipse(12, 10, 5, 3, { fill: '#ff8878', opacity: 0.35 })),
    line('M1.5 7L2.5 12L0 13', FAIR[2], 1.1),
    shape('M-5.5 20Q-2 17.5 0 18.8Q2 17.5 5.5 20Q0 25-5.5 20Z', '#d85858'),
    line('M-5.5 20Q0 21.4 5.5 19.7', '#782830', 0.8),
    eyes('#20a060', 5.2),
    mirrored(line('M4-6Q11-10 18-8', '#94601c', 1.4), line('M16-1.5L19-3.5', DARK, 1.2)),
    inked('M5-34Q-24-38-25-4Q-27 20-21 34Q-18 46-26 58Q-10 48-15 28Q-22 10-19-6Q-2-12 5-26Z',
      hair, 1),
    inked('M4-34Q26-34 25-4Q27 20 21 34Q18 44 24 54Q11 46 15 28Q22 10 19-7Q8-14 4-26Z', hair, 1),
    line('M0-29Q-8-17-19-12M9-28Q14-17 21-13', '#c08c30', 0.9),
    line('M-34-42L-38 70', '#f6ecd6', 0.8),
    inked('M-31-47Q-36-34-46-20Q-58 2-49 22Q-56 44-38 72L-36 68Q-48 44-43 22Q-52 2-42-18'
      + 'Q-33-32-31-47Z', lit(RAMP.bronze)),
    inked('M-51 15H-43V29H-51Z', gold(), 1),
  ];
}

/** In order of profession, each with the colours of the light behind it. */
const HEROES = [
  [warrior, RAMP.red],
  [mage, RAMP.cyan],
  [knight, ['#fffbe0', '#f8d878', '#b88428', '#4c3010']],
  [barbarian, ['#d8f4f0', '#6cb0b4', '#2c6070', '#102834']],
  [warlock, ['#ffb8f0', '#c850c0', '#64207c', '#200c34']],
  [archer, ['#fcffc8', '#c0e070', '#4c9048', '#143828']],
];

const portrait = ([bust, light], index) => [
  rect(-75, -70, 150, 150, { fill: radial(light, { cy: 0.42, r: 0.58 }) }),
  times(12, (ray) => turn(ray * 30 + 15, shape('M0 0L-12-100H12Z', '#fff', 0.07))),
  motes(index, 12, [-60, -55, 120, 90], light[0], 0.9),
  group({ filter: shadow(2.5, 2, '#000', 0.6) }, bust()),
];

const round = (hero, index) => [
  group({ clipPath: clip(circle(70, 70, 67)) }, place(70, 68, 1.02, portrait(hero, index))),
  ring(70, 70, 70, 5.5),
];

function square(hero, index) {
  const frame = clip(rounded(box(2, 2, 96, 96), 6));
  return [
    group({ clipPath: frame }, place(50, 51, 0.78, portrait(hero, index))),
    rim(box(0, 0, 100, 100), 7, 5),
  ];
}

export default HEROES.flatMap((hero, index) => [
  { file: `head_${index}.png`, width: 140, height: 140, draw: () => round(hero, index) },
  { file: `create_head${index}.png`, width: 100, height: 100, draw: () => square(hero, index) },
]);
