// The title backdrop: a fortress gate at dusk, and a traveller on the road to it.

import {
  archStones, archway, banner, battlement, drum, litWindow, masonry, spire,
} from '../kit/architecture.mjs';
import {
  blend, boulder, clouds, fir, foliage, haze, lightPool, line, mirrored, mix, motes, mountains,
  place, shape, stars, tuft, vignette,
} from '../kit/scenery.mjs';
import {
  blur, circle, clip, glow, grain, group, halo, linear, path, polygon, random, rect, stroke, times,
} from '../kit/svg.mjs';

const [WIDTH, HEIGHT] = [1366, 768];
const MIDDLE = WIDTH / 2;
const GROUND = 492;
const RAMPART = 362;
const BRAZIERS = [400, 966];
const STONE = ['#191430', '#5a4c74'];
const FAR_STONE = ['#45305c', '#7a5078'];
const ROOF = ['#1c1438', '#5a3f86'];
const CRIMSON = ['#b02a34', '#560f22'];

function sky() {
  const dusk = [[0, '#0b0c2c'], [0.3, '#26205a'], [0.52, '#6c3474'], [0.68, '#d25c62'],
    [0.8, '#ffab62'], [1, '#ffe2a0']];
  const far = { lit: '#a85884', shade: '#40306c', mist: '#b05c7c', sunX: MIDDLE };
  const near = { lit: '#70386c', shade: '#2c2054', mist: '#6a3868', sunX: MIDDLE };
  return [
    rect(0, 0, WIDTH, GROUND, { fill: linear(dusk) }),
    stars(3, 320, WIDTH, 280),
    halo(1240, 70, 90, '#b8b0ff', 0.35),
    shape('M1240 44a27 27 0 1 0 24 39a24 24 0 0 1-24-39Z', '#fff3d6'),
    haze(MIDDLE, 350, 560, 190, '#ffc878', 0.9),
    clouds(2, [[150, 140, 420], [1290, 168, 380]], '#2e2460', '#b85c88'),
    clouds(5, [[330, 262, 380], [1030, 250, 400]], '#74396f', '#ffb080'),
    mountains(4, [[400, 280, 260], [980, 288, 260], [130, 190, 340], [1250, 205, 340]], 470, far),
    mountains(9, [[-10, 262, 300], [1390, 270, 320]], GROUND + 4, near),
  ];
}

function citadel() {
  const turrets = [[-232, 316, 15], [232, 312, 15], [-186, 298, 19], [188, 300, 19], [-48, 300, 16],
    [48, 300, 16], [0, 292, 24]];
  return turrets.map(([aside, top, radius]) => [
    drum(MIDDLE + aside, top, 420, radius, FAR_STONE, 6),
    spire(MIDDLE + aside, top, radius + 5, radius * 1.9, ['#3a2858', '#74487c']),
    litWindow(MIDDLE + aside, top + 24, 4, 10),
    haze(MIDDLE + aside, 385, 80, 60, '#ff9a6a', 0.4),
  ]);
}

function curtainWall() {
  const watchtower = (x) => [
    drum(x, 262, GROUND, 46, STONE, 11),
    drum(x, 232, 262, 54, STONE, 10),
    spire(x, 232, 66, 108, ROOF),
    line(`M${x} 122v-26`, '#1c1438', 2),
    shape(`M${x} 96q14-5 24 1t24 0q-10 11-24 9t-24 4Z`, CRIMSON[0]),
    [-28, 0, 28].map((aside) => litWindow(x + aside, 262 - Math.abs(aside) / 12, 7, 15)),
    litWindow(x, 338, 13, 30),
    litWindow(x, 420, 6, 24),
  ];
  return [
    masonry(0, RAMPART, WIDTH, GROUND - RAMPART, STONE, 12),
    rect(0, RAMPART, WIDTH, GROUND - RAMPART, { fill: linear(['#0d092455', '#0d0924aa']) }),
    battlement(0, RAMPART + 2, WIDTH, STONE, 14),
    [256, WIDTH - 256].map(watchtower),
  ];
}

function gatehouse() {
  const opening = archway(MIDDLE, GROUND, 112, 138);
  const portcullis = times(9, (bar) => `M${MIDDLE - 52 + bar * 13} 350v52`).join('')
    + times(3, (bar) => `M${MIDDLE - 56} ${368 + bar * 12}h112`).join('');
  const town = 'M-56 0v-52l13-14l13 14v14h8l7-9l6 9V0ZM56 0v-58l-12-13l-12 13v22l-10-9l-9 11V0Z';
  return [
    masonry(MIDDLE - 100, 326, 200, GROUND - 326, STONE, 11),
    battlement(MIDDLE - 100, 326, 200, STONE, 12),
    archStones(MIDDLE, 410, 56, 21, [STONE[0], '#8a7490'], 13),
    [-77, 56].map((aside) => masonry(MIDDLE + aside, 410, 21, 82, [STONE[0], '#8a7490'], 16)),
    shape(opening, linear(['#e8702a', '#ffc860', '#fffadc'])),
    group({ clipPath: clip(path(opening)) },
      place(MIDDLE, GROUND - 8, 1, shape(town, '#e0803a', 0.55)),
      halo(MIDDLE, GROUND - 12, 80, '#fffbe6'),
      line(portcullis, '#3a1c1c', 3.2),
      place(MIDDLE, GROUND, 1, mirrored(shape('M-57 0V-100L-41-88V-6Z', '#6a2e18')))),
    [MIDDLE - 126, MIDDLE + 126].map((x) => [
      drum(x, 312, GROUND, 42, STONE, 11),
      battlement(x - 49, 314, 98, STONE, 14),
      litWindow(x, 350, 9, 20),
      banner(x, 366, 1.55, CRIMSON),
    ]),
  ];
}

/** Flagstones in perspective, running from the gate to the viewer. */
function forecourt() {
  const next = random(12);
  const project = (aside, away) => [MIDDLE + aside / away, 400 + (GROUND - 400) / away];
  const flags = times(18, (row) => times(48, (column) => {
    const [far, near] = [1 - row * 0.044, 1 - row * 0.044 - 0.039];
    const left = (column - 24 + (row % 2) / 2) * 31;
    const corners = [[left, far], [left + 29.5, far], [left + 29.5, near], [left, near]]
      .map(([aside, away]) => project(aside + next(-0.9, 0.9), away + next(-0.002, 0.002)));
    const fill = mix('#282040', '#4c3e5c', next());
    return [
      polygon(corners, stroke(fill, 1, { fill })),
      line(`M${corners[0]}L${corners[1]}`, '#806480', 0.6 / far, 0.55),
    ];
  }));
  return group(
    { filter: grain(0.1, '0.03 0.12', 3) },
    rect(0, GROUND, WIDTH, HEIGHT - GROUND, { fill: '#130e24' }),
    group({ clipPath: clip(rect(0, GROUND, WIDTH, HEIGHT)) }, flags),
  );
}

function firelight() {
  const spill = `M${MIDDLE - 54} ${GROUND}h108L${MIDDLE + 260} ${HEIGHT}h-520Z`;
  return [
    blend('color-dodge',
      path(spill, { fill: linear(['#b8a850', '#80682c', '#302008']), filter: blur(7, 0.2) })),
    lightPool(MIDDLE, 470, 230, 170, '#907030'),
    halo(MIDDLE, 460, 170, '#ffb050', 0.35),
    BRAZIERS.map((x) => [
      lightPool(x, 415, 150, 120, '#d8a030'),
      lightPool(x, 530, 190, 60, '#c89830'),
      haze(x, 517, 60, 11, '#080410', 0.9),
    ]),
  ];
}

function traveller() {
  const cloak = 'M-11-72Q-20-70-21-58Q-24-36-40-20Q-28-22-24-15Q-14-20-8-14Q4-19 15-16'
    + 'Q14-44 18-62Q17-71 9-72Z';
  return place(MIDDLE, 562, '0.94 1.1',
    path('M-12-2H12L34 70H-44Z', { fill: linear(['#0c0618d0', '#0c061800']), filter: blur(2.5) }),
    group(
      { filter: glow('#ffd070', 1.6) },
      shape('M-10-24L-11-3L-14 1H-4L-1-22L4-3V1H14L11-3L10-24Z', '#150c1e'),
      line('M14-64L22-48L24-41', '#150c1e', 6.5),
      line('M19-41L30-45', '#150c1e', 2.4),
      shape('M22.5-42L26.5-43.5L39-7L38-1L34-6Z', '#4c4060'),
      shape(cloak, linear(['#2a0e20', '#701626'])),
      line('M-8-62Q-12-40-23-20M2-62Q2-40-6-19', '#1c0818', 1.6, 0.7),
      circle(0, -79, 7.5, { fill: '#150c1e' }),
      shape('M2-85Q-4-97-16-86Q-20-80-23-80Q-12-77-7-84Z', '#8f1c22'),
      shape('M-22-62Q-21-75-7-73H7Q20-75 21-62Q0-69-22-62Z', '#1c1428'),
    ));
}

function verges() {
  const next = random(21);
  const bank = 'M-700 486Q-560 490-500 530T-440 620T-330 790H-700Z';
  const firs = [[150, 520, 170], [95, 545, 250], [15, 640, 440]];
  return [
    place(MIDDLE, 0, 1, mirrored(shape(bank, linear(['#191a34', '#090816'])))),
    [1, -1].map((side) => {
      const at = (x) => (side > 0 ? x : WIDTH - x);
      return [
        firs.map(([x, y, tall]) => fir(at(x), y, tall + side * 14, '#0c0c20', '#262040', side)),
        foliage(at(170), 548, 46, '#0c0e20', '#3a3850'),
        boulder(at(225), 640, 48, 34, '#0e0a1e', '#4c3c5c'),
        foliage(at(110), 670, 90, '#070814', '#24263e'),
        boulder(at(290), 745, 84, 52, '#080614', '#352a48'),
        times(70, () => {
          const y = next(540, 790);
          return tuft(at(y * 0.66 - 165 + next(-50, 14)), y, (y - 440) / 9, '#0a0a18');
        }),
      ];
    }),
  ];
}

const draw = () => [
  sky(),
  citadel(),
  curtainWall(),
  forecourt(),
  gatehouse(),
  [180, 1186].map((x) => haze(x, GROUND, 300, 42, '#8a6ab0', 0.4)),
  firelight(),
  traveller(),
  verges(),
  BRAZIERS.map((x) => motes(x, 9, [x - 60, 270, 120, 90], '#ff9030', 1.2)),
  vignette(WIDTH, HEIGHT, 0.7),
];

export default [{ file: 'bg_login.jpg', width: WIDTH, height: HEIGHT, draw }];
