// The battle boards, the fighters' frames and the defeat panel.

import { litWindow } from '../kit/architecture.mjs';
import {
  INK, PALE, RAMP, SERIF, barFill, box, circle, clip, divider, emblem, field, glyph, grain, group,
  halo, innerShadow, inset, jewel, join, lettering, linear, medal, move, panel, path, picture,
  plaque, portraitRing, radial, random, rect, ribbon, rim, rounded, rule, shadow, stamp, stroke,
  subheading, text, times, trough, well,
} from '../kit/index.mjs';
import {
  blend, boulder, fir, haze, line, mix, mountains, shape, stars, tuft,
} from '../kit/scenery.mjs';

const battleBoard = (at, content) => [
  panel(at.span(0, 528, 0, 632), { material: 'parchment', corners: 0.8, content }),
  ribbon(at.around(264, 617, 340, 52), ['#fffaea', '#f6e6bc', '#e4cb94'], 26),
];

function summary(at) {
  const [x, y] = at.point(264, 380);
  const engraved = { fill: '#8a5a24', opacity: 0.2 };
  return battleBoard(at, [
    glyph('crossed-swords', x, y + 8, 215, engraved),
    [98, 104].map((radius) => circle(x, y, radius, stroke('#8a5a24', 1, { opacity: 0.35 }))),
    divider(...at.point(264, 556), 320, 6),
    group({ filter: shadow(4, 3, '#3a2008') }, portraitRing(x, y, 90)),
    rounded(at.span(70, 458, 188, 290), 6, { ...stroke('#a8814a', 1.5), fill: '#fffaea' }),
    rule(84, 444, at.point(0, 239)[1], '#d2b67e'),
    divider(...at.point(264, 158), 320, 6),
  ]);
}

/**
 * The stage behind the fighters' frames, inside its rim. Its lower rim lies under the divider
 * that the game draws at y 406-410, so the exploring caption above it stands in the open.
 */
const STAGE = [20, 508, 410, 586];
const [STAGE_WIDTH, STAGE_HEIGHT] = [STAGE[1] - STAGE[0], STAGE[3] - STAGE[2]];
/** The setting sun, between the hero's frame and the monsters', on the horizon. */
const DUSK = { x: 214, y: 104 };

function sky() {
  const dusk = ['#0e0b22', '#241a48', '#5a2c5e', '#b4506a', '#f09060'];
  return [
    rect(0, 0, STAGE_WIDTH, DUSK.y + 6, { fill: linear(dusk) }),
    stars(12, 60, STAGE_WIDTH, 54),
    haze(DUSK.x, DUSK.y, 240, 70, '#ffb070', 0.8),
    halo(DUSK.x, DUSK.y, 34, '#fff0c0', 0.9),
    [[90, 30, 110], [330, 22, 150], [190, 60, 90]].map(([x, y, width]) =>
      haze(x, y, width, 6, '#c06080', 0.35)),
  ];
}

/** Broken towers on the far ridge, with a last window still lit. */
function ruins() {
  const stone = '#2a1e3a';
  const tower = (x, foot, width, height, broken) =>
    shape(`M${x} ${foot}V${foot - height + broken}l${width * 0.3} ${-broken}`
      + `l${width * 0.2} ${broken * 0.6}l${width * 0.25} ${-broken * 0.4}`
      + `l${width * 0.25} ${broken * 0.8}V${foot}Z`, stone);
  const wall = 'M56 104V92l8-3v-4h5v4h7v-5h5v5h7v-4h5v5l9 1V104Z';
  return [
    shape(wall, stone),
    tower(40, 104, 18, 40, 6),
    tower(110, 104, 14, 30, 8),
    tower(318, 100, 16, 34, 7),
    shape('M360 100V86h4v-4h4v4h4v-3h4v17Z', stone),
    litWindow(49, 84, 4, 7),
    litWindow(325, 82, 3, 6),
  ];
}

function hills() {
  const far = { lit: '#d07890', shade: '#5c3a78', mist: '#c06c86', sunX: DUSK.x };
  const near = { lit: '#8a4c6e', shade: '#2c2046', mist: '#4a3058', sunX: DUSK.x };
  return [
    mountains(4, [[80, 62, 90], [360, 56, 110], [470, 70, 70]], DUSK.y + 4, far),
    ruins(),
    mountains(9, [[-10, 92, 90], [500, 88, 110]], DUSK.y + 14, near),
    shape(`M0 ${DUSK.y + 2}Q120 ${DUSK.y - 4} ${DUSK.x} ${DUSK.y + 1}T${STAGE_WIDTH} ${DUSK.y}`
      + `V${STAGE_HEIGHT}H0Z`, '#1c1630'),
  ];
}

/** A plain that runs to the horizon, with a road to the sun and the rubble of the fighting. */
function plain() {
  const next = random(21);
  const ground = DUSK.y + 2;
  const road = `M${DUSK.x - 3} ${ground}L${DUSK.x - 120} ${STAGE_HEIGHT}H${DUSK.x + 150}`
    + `L${DUSK.x + 3} ${ground}Z`;
  // Ruts and joints that meet at the sun, and courses that crowd together with distance.
  const ruts = [-100, -40, 40, 120].map((foot) =>
    line(`M${DUSK.x} ${ground}L${DUSK.x + foot} ${STAGE_HEIGHT}`, '#120c1e', 1.4, 0.6));
  const courses = times(9, (index) => {
    const share = ((index + 1) / 9) ** 1.8;
    const y = ground + share * (STAGE_HEIGHT - ground);
    const [left, right] = [DUSK.x - 3 - share * 117, DUSK.x + 3 + share * 147];
    return line(`M${left} ${y}H${right}`, '#120c1e', 0.5 + share, 0.5);
  });
  const rocks = [[60, 150, 11], [420, 158, 12], [372, 128, 6], [130, 124, 5], [20, 170, 14]];
  return [
    rect(0, ground, STAGE_WIDTH, STAGE_HEIGHT - ground,
      { fill: linear(['#3a2a40', '#1e1828', '#0c0a14']), filter: grain(0.08, '0.02 0.12', 3) }),
    shape(road, linear(['#8a5a58', '#4a3446', '#241c2c'])),
    blend('screen', haze(DUSK.x, ground + 4, 170, 18, '#ff9a60', 0.5)),
    ruts,
    courses,
    times(70, () => {
      const y = next(ground + 6, STAGE_HEIGHT);
      const x = next(0, STAGE_WIDTH);
      return group({ opacity: 0.6 }, tuft(x, y, (y - ground) / 7, mix('#5a4a50', '#1a1420', 0.5)));
    }),
    [[8, 120, 38], [30, 124, 30], [470, 118, 44], [452, 122, 30]].map(([x, y, tall]) =>
      fir(x, y, tall, '#120e1c', '#3a2c44', x < DUSK.x ? 1 : -1)),
    rocks.map(([x, y, size]) => haze(x, y + size / 2, size * 2, size / 2, '#06040c', 0.8)
      + boulder(x, y, size, size * 0.7, '#221a30', '#8a6a80')),
  ];
}

/** Darkness at the edges and along the bottom, so that the frames and the caption stand out. */
const shade = () => [
  rect(0, 0, STAGE_WIDTH, STAGE_HEIGHT,
    { fill: radial([[0.5, '#06040c', 0], [1, '#06040c', 0.7]], { cx: 0.45, cy: 0.55, r: 0.7 }) }),
  rect(0, STAGE_HEIGHT - 44, STAGE_WIDTH, 44,
    { fill: linear([['0', '#06040c', 0], ['1', '#06040c', 0.6]]) }),
];

function stageScene(at) {
  const arena = at.span(...STAGE);
  return [
    group({ clipPath: clip(rounded(arena, 4)) },
      move(arena.x, arena.y, sky(), hills(), plain(), shade())),
    innerShadow(arena, 4, 10, 0.6),
    rim(inset(arena, -4), 6, 4, RAMP.bronze),
  ];
}

function battleLog(at) {
  const page = at.span(24, 504, 60, 405);
  return battleBoard(at, [
    stageScene(at),
    // A deeper tan than the board: the log also carries white and bright green lines.
    rounded(page, 4, { fill: '#d6bf92', filter: grain(0.03, 0.09, 4) }),
    innerShadow(page, 4, 12, 0.35, '#5a3410'),
    rounded(inset(page, 0.5), 4, stroke('#8a6634', 1)),
    divider(...at.point(264, 36), 320, 6),
  ]);
}

/** The player's frame, 262 x 76, with its gauges empty. */
export function heroFrame() {
  return join(
    field(box(50, 5, 212, 62), 8, RAMP.gold),
    trough(box(82, 34, 109, 12), 1),
    trough(box(73, 48, 111, 12), 1),
    portraitRing(53, 38, 32),
  );
}

/**
 * The monster's head in its ring, by its edges. The game ends the level and name at x 118 and the
 * figures at 114, so the ring keeps to the right-hand end, clear of them.
 */
const MONSTER_HEAD = [127, 169, 6, 48];

/** A monster's frame, 170 x 54, with its gauge empty. */
export function monsterFrame() {
  const [left, right] = MONSTER_HEAD;
  const [x, radius] = [(left + right) / 2, (right - left) / 2];
  return join(
    field(box(0, 1, 146, 46), 6, RAMP.bronze),
    trough(box(11, 27, 109, 12), 1),
    medal(x, 27, radius, RAMP.red, emblem('orc-head', x, 27, radius * 1.44, RAMP.parchment)),
  );
}

// The indicator is 28 high and centred 13 above the divider's middle, so its lettering keeps to the
// upper 22 px, which lie over the stage, and leaves the lower ones, where the divider runs, clear.
const EXPLORING = { x: 112, y: 16.5, size: 20, spacing: 1, outline: 3 };
const exploringWords = () => {
  const { x, y, size, spacing, outline } = EXPLORING;
  const reach = (5 * size + 4 * spacing + outline) / 2;
  return [x - reach, x + reach, y - (size + outline) / 2, y + (size + outline) / 2];
};

const exploring = (at) => {
  const { x, y, size, spacing, outline } = EXPLORING;
  const style = { colours: ['#fff', PALE], outline, spacing };
  return [
    lettering('正在探索中', ...at.point(x, y), size, style),
    times(6, (index) =>
      circle(...at.point(190 + index * 20, y - 3), 3.2, { ...stroke(INK, 1.6), fill: PALE })),
  ];
};

function defeat(at) {
  const advice = '提升实力后再来挑战吧！';
  const ways = [['强化', 133], ['合成', 309], ['技能', 485]];
  return [
    panel(at.span(0, 618, 0, 356), { corners: 0.7 }),
    plaque(at.around(309, 348, 290, 68), '战斗失败'),
    text(advice, ...at.point(317, 262), 28, { font: SERIF, weight: 700 }),
    divider(...at.point(309, 215), 540),
    ways.map(([name, x]) => [
      subheading(name, ...at.point(x, 180), 26, 30),
      well(at.around(x, 90, 156, 134)),
      halo(...at.point(x, 90), 66, RAMP.purple[1], 0.4),
    ]),
  ];
}

const gauge = (ramp) => (at) => barFill(at.all, ramp);

export default [
  picture('bg_fighting0.png', 528, 660, summary),
  picture('bg_fighting1.png', 528, 660, battleLog, { stage: STAGE }),
  picture('fightrolekuang.png', 262, 76, heroFrame),
  picture('fightmonkuang.png', 170, 54, monsterFrame, { head: MONSTER_HEAD }),
  picture('fightrolehp.png', 109, 12, gauge(RAMP.red)),
  picture('fightrolemp.png', 111, 12, gauge(RAMP.blue)),
  picture('fightmonhp.png', 109, 12, gauge(RAMP.red)),
  picture('fightdie.png', 96, 40, () => stamp('死亡', 48, 20, 72, 28, -8)),
  // Drawn 406-410 high, along the stage's lower rim: the upper half of the picture stays clear.
  picture('fighthengtiao.png', 480, 8, () =>
    rule(0, 480, 4, RAMP.gold[3], 4) + rule(0, 480, 5, RAMP.gold[1], 2) + jewel(240, 6, 3),
  { line: [0, 480, 0, 5] }),
  picture('tansuozhong.png', 300, 28, exploring, { words: exploringWords() }),
  picture('fightfailkuang.png', 618, 400, defeat),
];
