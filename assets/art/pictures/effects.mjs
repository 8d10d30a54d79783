// Things that move: fire, glints, blows and spells frame by frame, and the hub's floating props.

import { RAMP } from '../kit/palette.mjs';
import { TAU, flame, inked, line, mirrored, place, shape, turn } from '../kit/scenery.mjs';
import { jewel } from '../kit/surfaces.mjs';
import {
  blur, circle, clip, ellipse, glow, group, halo, linear, polygon, radial, random, rect, sparkle,
  stroke, times,
} from '../kit/svg.mjs';
import { runeCircle } from '../kit/treasure.mjs';

const picture = (file, width, height, draw) => ({ file, width, height, draw });

/** Frames numbered from 1; `draw` is given the share of the animation that has gone by. */
const frames = (count, name, width, height, draw) =>
  times(count, (index) => picture(name(index + 1), width, height, () => draw(index / count)));

function brazierFire(phase) {
  const next = random(6);
  const embers = times(7, (index) => {
    const age = (phase + index / 7) % 1;
    const x = 50 + next(-22, 22) + Math.sin(age * 7 + index) * 6;
    return circle(x, 58 - age * 56, 1.7 - age, { fill: '#ffd870', opacity: 1 - age * age });
  });
  return group(
    { clipPath: clip(rect(0, 0, 100, 85)) },
    halo(50, 52, 50, '#ff8020', 0.55 + 0.08 * Math.sin(phase * 3 * TAU)),
    place(50, 86, '1.15 1', flame(0, 0, 85, phase)),
    embers,
  );
}

/** A star at the origin that swells and fades as `age` runs from 0 to 1. */
function glint(age, radius, tint) {
  if (age <= 0 || age >= 1) return '';
  const size = radius * Math.sin(age * Math.PI) ** 1.3;
  return [
    halo(0, 0, size * 0.8, tint, 0.9),
    turn(age * 70 + 10, sparkle(0, 0, size * 0.5, tint)),
    turn(age * 70 - 35, place(0, 0, '1 0.45', sparkle(0, 0, size)),
      place(0, 0, '0.45 1', sparkle(0, 0, size))),
  ];
}

function wound(age) {
  const next = random(4);
  const reach = 0.62 + age * 0.7;
  const drops = times(22, () => {
    const [angle, far, size] = [next(-52, 46), next(20, 46) * reach, next(1.4, 3.2)];
    return turn(angle, ellipse(far, 0, size * (2.2 - age), size * (1 - age * 0.5),
      { fill: next() < 0.5 ? '#ff3828' : '#c00c1c' }));
  });
  const cut = (width, fill) =>
    shape(`M-14-40Q${22 + width} -4-20 40Q${22 - width} -4-14-40Z`, fill);
  const width = 22 * Math.sin((age + 0.2) * Math.PI);
  return place(32, 45, 1, group(
    { opacity: Math.min(1, 1.9 - age * 1.9) },
    halo(2, 0, 32, '#ff3020', 0.8 - age),
    place(0, age * age * 8, 1, drops),
    place(0, 0, Math.min(1, 0.7 + age * 1.2), cut(width, '#e81820'), cut(width * 0.4, '#fff0e0')),
  ));
}

function casting(age) {
  const radius = 22 + 30 * Math.sin((age * Math.PI) / 2);
  const light = [[0.5, '#48a8ff', 0], [0.82, '#78d0ff', 0.8], [1, '#48a8ff', 0]];
  return place(60, 60, 1, group(
    { opacity: Math.min(1, 0.6 + age * 3, 2.2 * (1 - age)) },
    halo(0, 0, 44, '#e0f8ff', Math.max(0, 0.8 - age * 1.6)),
    circle(0, 0, radius + 8, { fill: radial(light) }),
    circle(0, 0, radius - 2, stroke('#fff', 3.5 - age * 3)),
    turn(-age * 120, circle(0, 0, radius - 8, stroke('#c8f0ff', 1.6, { strokeDasharray: '14 8' }))),
    times(8, (index) => turn(index * 45 + age * 100, sparkle(0, -radius, index % 2 ? 5 : 8))),
  ));
}

const magicCircle = (phase) => place(130, 130, 1,
  halo(0, 0, 130, '#ffb030', 0.4),
  group({ filter: glow('#ff9818', 3.5) }, runeCircle(118, '#ffe9a0', phase, 2.2)));

const floatingGem = () => place(26, 30, 1,
  halo(0, 0, 26, '#ff70c8'),
  inked('M0-25L16-8V8L0 25L-16 8V-8Z', '#d02c88'),
  shape('M0-25L-16-8L-7-5Z', '#fff0fa'),
  shape('M0-25L7-5H-7Z', '#ffb8e4'),
  shape('M0-25L16-8L7-5Z', '#f868b8'),
  shape('M-16-8L-7-5V6L-16 8Z', '#ff90d0'),
  shape('M-7-5H7V6H-7Z', linear(['#ffe0f4', '#ff70c0'])),
  shape('M-7 6H7L0 25Z', '#f050a8'),
  shape('M7 6L16 8L0 25Z', '#8c1464'),
  sparkle(-7, -8, 8));

const floatingSword = () => place(45, 60, 1,
  place(0, 6, '0.5 1', halo(0, 0, 54, '#70d0ff', 0.9)),
  group(
    { filter: glow('#a0e8ff', 2.5) },
    inked('M-7-24H7L8 38L0 54L-8 38Z', linear(['#ffffff', '#c0e8ff'])),
    shape('M0-24H7L8 38L0 54Z', '#5c90d0', 0.7),
    line('M0-18V28', '#fff', 1.2),
  ),
  inked('M-3-47H3V-28H-3Z', '#8f1c22'),
  mirrored(inked('M0-31Q14-29 21-36Q21-22 0-22Z', linear(RAMP.gold), 1)),
  jewel(0, -26, 7, RAMP.cyan),
  jewel(0, -50, 6, RAMP.red),
  [[-18, 4, 5], [17, 24, 6], [14, -8, 3]].map((spot) => sparkle(...spot, '#e0f8ff')));

function portal() {
  const arm = (thickness) => {
    const edge = (side) => times(25, (step) => {
      const out = step / 24;
      const angle = out * 4.6 + side * thickness * Math.sin(out * Math.PI);
      return [Math.cos(angle) * out * 53, Math.sin(angle) * out * 53];
    });
    return [...edge(1), ...edge(-1).reverse()];
  };
  return place(60, 77, '1 1.28',
    circle(0, 0, 56, { fill: radial([[0, '#e8a0ff'], [0.6, '#8030e8', 0.8], [1, '#5018b0', 0]]) }),
    group({ filter: blur(0.7) }, times(5, (index) => turn(index * 72,
      polygon(arm(0.36), { fill: '#c878ff', opacity: 0.8 }),
      polygon(arm(0.12), { fill: '#fbeaff' })))),
    halo(0, 0, 26, '#fff'));
}

export default [
  ...frames(15, (n) => `anifire/00${n}.png`, 100, 130, brazierFire),
  ...frames(4, (n) => `anixueguang/${n}.png`, 90, 90, wound),
  ...frames(7, (n) => `aniskill/${10000 + n}.png`, 120, 120, casting),
  ...frames(9, (n) => `mofazhen/000${n}.png`, 260, 260, magicCircle),
  // Both glints end on an empty frame, which stays on show between plays.
  ...times(10, (index) => picture(`mining/guang${index + 1}.png`, 96, 96,
    () => place(48, 48, 1, glint((index + 1) / 10, 46, '#d8ecff')))),
  picture('ani_shanxing.png', 880, 80,
    () => times(11, (cell) => place(40 + cell * 80, 40, 1, glint(cell / 10, 34, '#ffd870')))),
  picture('1.png', 52, 60, floatingGem),
  picture('3.png', 90, 120, floatingSword),
  picture('4.png', 120, 150, portal),
  picture('particle_mote.png', 32, 32, () => [halo(16, 16, 16, '#fff', 0.8), sparkle(16, 16, 12)]),
  picture('mining/spark.png', 32, 32, () => [halo(16, 16, 11, '#fff'), sparkle(16, 16, 16)]),
];
