// The hub's five buildings. Each leaves room for the sprites that the game floats over it.

import {
  archStones, archway, barrel, drum, lantern, litWindow, masonry, spire, timber,
} from '../kit/architecture.mjs';
import { emblem } from '../kit/glyph.mjs';
import { RAMP } from '../kit/palette.mjs';
import {
  boulder, crystal, flame, foliage, haze, inked, line, mirrored, mix, place, shape, tuft,
} from '../kit/scenery.mjs';
import {
  across, blur, circle, clip, ellipse, glow, group, halo, linear, path, radial, random, rect,
  stroke, times, tone,
} from '../kit/svg.mjs';
import { coinHeap, openChest, runeCircle } from '../kit/treasure.mjs';

const MARBLE = ['#3c3c68', '#d4d0e6'];
const GRANITE = ['#2a2440', '#a094b0'];
const LEAVES = ['#122c30', '#6c9a54'];
const EDGE = '#170d1c';

const groundShadow = (x, y, width, height) =>
  ellipse(x, y, width, height, { fill: radial([[0.6, '#081020', 0.7], [1, '#081020', 0]]) });

const grass = (...spots) => spots.map(([x, y]) => tuft(x, y, 10, '#3f6c44'));

/** One round step, whose tread is centred on (x, y). */
function roundStep(x, y, radius, rise, [dark, lit]) {
  const depth = radius * 0.29;
  const riser = `M${x - radius} ${y}v${rise}a${radius} ${depth} 0 0 0 ${2 * radius} 0v${-rise}Z`;
  const joints = times(11, (index) => {
    const angle = ((index + 0.5) / 11) * Math.PI;
    return `M${x + Math.cos(angle) * radius} ${y + Math.sin(angle) * depth}v${rise}`;
  });
  const tread = linear([mix(dark, lit, 0.3), mix(dark, lit, 0.75)]);
  return [
    inked(riser, across([mix(dark, lit, 0.5), mix(dark, lit, 0.3), dark])),
    line(joints.join(''), dark, 1),
    ellipse(x, y, radius, depth, stroke(mix(dark, lit, 0.9), 1, { fill: tread })),
  ];
}

function column(x, top, foot, radius) {
  const fill = across([mix(...MARBLE, 0.6), MARBLE[1], mix(...MARBLE, 0.5), MARBLE[0]]);
  const slab = (y) =>
    inked(`M${x - radius - 3} ${y}h${2 * radius + 6}v5h${-2 * radius - 6}Z`, fill);
  return [
    inked(`M${x - radius} ${top}h${2 * radius}V${foot}h${-2 * radius}Z`, fill),
    [-0.5, 0, 0.5].map((at) => line(`M${x + at * radius} ${top}V${foot}`, MARBLE[0], 0.8, 0.5)),
    slab(top),
    slab(foot - 4),
  ];
}

const pedestal = (x, top, foot) => [
  haze(x, foot + 2, 28, 8, '#141438', 0.8),
  column(x, top + 10, foot, 10),
  inked(`M${x - 21} ${top}q4 13 21 13t21-13Z`, across(RAMP.gold)),
  ellipse(x, top, 21, 5.5, stroke(RAMP.gold[1], 2, { fill: radial(RAMP.cyan) })),
  halo(x, top - 10, 32, '#6fe0ff', 0.6),
];

function altar() {
  const dome = 'M104 58C102 26 134 22 156 10C178 22 210 26 208 58Z';
  return [
    groundShadow(146, 204, 144, 46),
    foliage(34, 168, 24, ...LEAVES),
    roundStep(148, 190, 132, 11, MARBLE),
    roundStep(151, 181, 118, 9, MARBLE),
    place(150, 186, '1 0.27', runeCircle(92, '#8ff0ff', 0, 2.6)),
    rect(106, 66, 100, 96, { fill: linear(['#0e1234', '#1c3c78']) }),
    halo(156, 140, 52, '#3cb4ff', 0.6),
    [110, 202].map((x) => column(x, 72, 162, 7.5)),
    inked('M118 70H194V104Q190 78 156 76Q122 78 118 104Z', linear([MARBLE[0], '#9c98c0'])),
    inked(dome, radial(['#a8f4e8', '#2c9cb0', '#143c68'], { cx: 0.3, cy: 0.3, r: 0.8 }), 1.6),
    line('M156 11Q122 34 124 58M156 11Q144 34 145 58M156 11Q168 34 167 58M156 11Q190 34 188 58',
      RAMP.gold[1], 1.3),
    inked('M97 56H215V63L211 72H101L97 63Z', across([MARBLE[1], '#a8a4c8', MARBLE[0]])),
    line('M99 63H213', RAMP.gold[1], 2),
    inked('M156 1l4 7l-4 7l-4-7Z', RAMP.gold[1], 0.8),
    pedestal(65, 96, 176),
    pedestal(250, 98, 178),
    pedestal(140, 156, 198),
    halo(34, 204, 30, '#5cd0ff', 0.5),
    [[26, 24, -28], [44, 20, 24], [34, 38, -4]].map(([x, tall, lean]) =>
      crystal(x, 220, tall, lean, RAMP.cyan)),
    grass([30, 225], [52, 228], [96, 240], [214, 238]),
  ];
}

function mageTower() {
  const stone = ['#2c2450', '#b0a0d0'];
  const tiles = ['#24124e', '#9660e8'];
  const violet = ['#fbeaff', '#cf8cff', '#8a44e0'];
  return [
    groundShadow(146, 220, 128, 30),
    foliage(58, 198, 25, ...LEAVES),
    drum(204, 142, 206, 30, stone),
    spire(204, 142, 38, 50, tiles),
    litWindow(210, 186, 12, 24),
    drum(86, 112, 206, 22, stone),
    spire(86, 112, 29, 56, tiles),
    litWindow(83, 146, 10, 20),
    litWindow(83, 188, 6, 14),
    roundStep(144, 218, 74, 8, GRANITE),
    drum(144, 92, 208, 46, stone),
    drum(144, 68, 100, 52, stone, 8),
    line('M92 101Q144 121 196 101', RAMP.gold[2], 3),
    spire(144, 68, 64, 60, tiles),
    [[-30, 98], [0, 102], [30, 98]].map(([aside, y]) => litWindow(144 + aside, y, 11, 18)),
    halo(144, 167, 74, '#b060ff', 0.75),
    circle(144, 167, 38, stroke(EDGE, 8)),
    circle(144, 167, 38, stroke(linear(RAMP.gold), 5, { fill: radial(['#8a44e0', '#24104e']) })),
    place(144, 167, 1, group({ filter: glow(violet[1], 2) }, runeCircle(33, violet[0], 0, 1.2))),
    haze(144, 222, 62, 14, '#d090ff', 0.8),
    [64, 224].map((x) => [
      halo(x, 212, 26, violet[1], 0.6),
      crystal(x - 7, 228, 18, -25, RAMP.purple),
      crystal(x, 229, 32, 4, RAMP.purple),
    ]),
    grass([60, 233], [96, 241], [196, 241], [230, 233]),
  ];
}

function forgeRoof() {
  const next = random(3);
  const outline = 'M44 108L82 44H222L262 108Z';
  const tiles = times(9, (row) => times(22, (column) => {
    const fill = mix('#6a2020', '#d86a3c', next(0.3, 0.8) - column / 70 + row / 40);
    const d = `M${38 + column * 11 - (row % 2) * 5.5} ${96 - row * 8}v8q5.5 6 11 0v-8`;
    return path(d, stroke('#3c1218', 0.8, { fill }));
  }));
  return [
    inked(outline, '#3c1218', 2),
    group({ clipPath: clip(path(outline)) }, tiles),
    timber(79, 44, 225, 44, 5),
  ];
}

const anvil = (x, y) => place(x, y, 1,
  inked('M-22 28H22L25 56Q0 64-25 56Z', across(['#8a5a34', '#452817', '#28160e'])),
  line('M-23 48Q0 55 23 48', '#20202c', 3),
  inked('M-44 1H34V11Q14 12 12 21Q14 27 24 29V35H-22V29Q-11 27-10 20Q-12 14-24 13Q-38 11-44 1Z',
    linear(['#aab2c8', '#50566e', '#262838']), 1.8),
  line('M-40 2H33', '#ffe0a0', 2));

function forge() {
  const stone = ['#30222c', '#ac948c'];
  const mouth = archway(150, 206, 84, 126);
  return [
    groundShadow(166, 214, 116, 32),
    group({ filter: blur(3), opacity: 0.6 }, [[222, 16, 8], [236, 13, 8], [250, 14, 6]].map(
      ([x, y, radius]) => circle(x, y, radius, { fill: '#d8b8c0' }))),
    masonry(62, 104, 184, 102, stone, 11),
    rect(62, 104, 184, 102, stroke(EDGE, 1.6, { fill: linear(['#120a24c0', '#120a2420']) })),
    forgeRoof(),
    masonry(204, 26, 30, 52, stone, 8),
    rect(204, 26, 30, 52, stroke(EDGE, 1.4, { fill: across(['#120a2400', '#120a2490']) })),
    inked('M200 21h38v8h-38Z', linear(['#ffb060', '#6a5058'])),
    group({ clipPath: clip(path('M94 206V96L150 30L206 96V206Z')) },
      masonry(94, 30, 112, 176, stone, 11),
      rect(94, 30, 112, 176, { fill: linear(['#120a24d0', '#120a2400']) })),
    timber(86, 104, 152, 26, 8),
    timber(214, 104, 148, 26, 8),
    shape(mouth, linear(['#180a14', '#4c1414', '#e85c1c'])),
    group({ clipPath: clip(path(mouth)) }, flame(128, 208, 74, 0.2), flame(174, 208, 80, 0.7)),
    archStones(150, 122, 42, 13, stone),
    [95, 192].map((x) => masonry(x, 122, 13, 84, ['#5a2c24', '#f0b888'], 14)),
    litWindow(78, 164, 15, 28),
    litWindow(226, 160, 17, 28),
    halo(150, 186, 62, '#ff8a2a', 0.5),
    haze(150, 220, 98, 26, '#ff9a38', 0.85),
    anvil(153, 160),
    barrel(228, 220, 1.05),
    [[72, 214, 11], [90, 219, 9], [81, 208, 8]].map(([x, y, size]) =>
      boulder(x, y, size, size * 0.75, '#141020', '#70606c')),
    grass([64, 224], [250, 222], [206, 230]),
  ];
}

function dungeonGate() {
  const rock = ['#1a1630', '#7a7094'];
  const crags = [[84, 66, 44, 54], [220, 72, 42, 58], [52, 132, 40, 62], [248, 138, 33, 56],
    [36, 186, 28, 26], [256, 190, 26, 22]];
  const steps = times(6, (index) => {
    const [half, y] = [58 + index * 7, 166 + index * 11];
    const tread = across(['#5c5478', mix('#d0a0ff', '#9088a8', index / 5), '#484060']);
    return inked(`M${150 - half} ${y}h${2 * half}l7 5v6h${-2 * half - 14}v-6Z`, '#302848', 1)
      + shape(`M${150 - half} ${y}h${2 * half}l7 5h${-2 * half - 14}Z`, tread);
  });
  return [
    groundShadow(148, 212, 140, 38),
    crags.map((crag) => boulder(...crag, ...rock)),
    foliage(62, 76, 17, ...LEAVES),
    foliage(246, 92, 14, ...LEAVES),
    shape(archway(150, 168, 112, 142), radial(['#3c1470', '#150828', '#07030f'], { cy: 0.55 })),
    archStones(150, 82, 55, 22, GRANITE, 11),
    [72, 205].map((x) => [
      masonry(x, 82, 23, 90, GRANITE, 15),
      rect(x, 82, 23, 90, stroke(EDGE, 1.4)),
      inked(`M${x - 3} 78h29v8h-29Z`, linear([GRANITE[1], '#5c5478'])),
    ]),
    path(archway(150, 168, 110, 141), stroke('#b868ff', 3, { filter: blur(2) })),
    steps,
    halo(150, 22, 16, '#ff3020'),
    emblem('dread-skull', 150, 20, 36, RAMP.parchment),
    [62, 238].map((x) => [
      drum(x, 160, 204, 11, GRANITE, 8),
      halo(x, 136, 46, '#ff9030', 0.65),
      flame(x, 152, 40, x / 100),
      inked(`M${x - 17} 148h34q-3 13-17 13t-17-13Z`, across(['#8a7c88', '#2a2232'])),
    ]),
    foliage(30, 210, 18, ...LEAVES),
    grass([50, 230], [76, 237], [240, 236]),
  ];
}

function awning() {
  const stripes = times(9, (index) => {
    const [top, low] = [78 + index * 20.5, 35 + index * 30];
    const [lit, shade] = index % 2 ? ['#fff2d4', '#c8a484'] : ['#ee5040', '#961c28'];
    return [
      inked(`M${low} 44h30v5q-2 10-15 10t-15-10Z`, shade, 1),
      shape(`M${top} 8h20.5Q${(top + low) / 2 + 30} 32 ${low + 30} 44h-30`
        + `Q${(top + low) / 2 + 4} 32 ${top} 8Z`, linear([shade, lit])),
    ];
  });
  return [stripes, line('M35 44H305', RAMP.gold[1], 2), timber(72, 8, 268, 8, 5)];
}

const potion = (x, y, ramp) => place(x, y, 1,
  halo(0, -7, 16, ramp[1], 0.6),
  inked('M-2.5-19h5v6a7 7 0 1 1-5 0Z', radial(ramp.slice(0, 3), { cx: 0.35 }), 1),
  inked('M-3-22h6v4h-6Z', '#c8a070', 0.8));

function stall() {
  const planks = times(12, (index) => inked(`M${50 + index * 20} 146h20v60h-20Z`,
    linear([mix('#7a4a28', '#a06a3a', (index * 7 % 5) / 5), '#3a2014']), 1));
  return [
    groundShadow(170, 208, 168, 32),
    rect(58, 44, 224, 100, { fill: linear(['#1c0c20', '#5c2434']) }),
    times(11, (fold) => line(`M${68 + fold * 20} 46v96`, '#14081a', 5, 0.3)),
    halo(170, 108, 100, '#ffa040', 0.5),
    timber(60, 84, 280, 84, 4),
    emblem('crown', 108, 69, 30),
    [RAMP.red, RAMP.green, RAMP.blue].map((ramp, index) => potion(150 + index * 20, 82, ramp)),
    emblem('jeweled-chalice', 250, 71, 24),
    [55, 285].map((x) => timber(x, 44, x, 210, 9)),
    timber(285, 66, 340, 66, 5),
    awning(),
    planks,
    inked('M42 146L52 134H288L298 146V152H42Z', linear(['#e0a860', '#b07840', '#5a341c'])),
    coinHeap(130, 142, 42, 44),
    openChest(215, 143, 0.82, coinHeap(0, -30, 32, 16)),
    potion(76, 142, RAMP.purple),
    place(170, 146, 1,
      inked('M-52 0H52V40L0 56L-52 40Z', linear(['#3c58b8', '#1a2260'])),
      mirrored(line('M46 3V36L0 50', RAMP.gold[1], 1.6)),
      emblem('two-coins', 0, 24, 34)),
    line('M34 50v16', EDGE, 1.4),
    lantern(34, 80, 1.1),
    barrel(36, 212, 1.3),
    place(292, 218, 1,
      inked('M-17 0Q-26-22-9-36L-13-44H11L8-36Q26-22 17 0Q0 5-17 0Z',
        across(['#e0bc84', '#70502c'])),
      line('M-9-35H8', '#8f1c22', 2.6)),
    coinHeap(262, 222, 17, 11),
    grass([18, 217], [66, 214], [314, 221]),
  ];
}

const BUILDINGS = [
  ['hecheng', 288, 250, altar],
  ['jineng', 288, 250, mageTower],
  ['qianghua', 288, 250, forge],
  ['fuben', 288, 250, dungeonGate],
  ['shop', 340, 240, stall],
];

// A pressed building lights up where it stands: shrinking it would strand what floats over it.
export default BUILDINGS.flatMap(([name, width, height, draw]) => [
  { file: `btn_${name}N.png`, width, height, draw },
  {
    file: `btn_${name}S.png`, width, height, draw: () => group({ filter: tone(1.1, 1.35) }, draw()),
  },
]);
