// The battle boards, the fighters' frames and the defeat panel.

import {
  INK, PALE, RAMP, SERIF, barFill, box, circle, divider, emblem, field, glyph, grain, group, halo,
  innerShadow, inset, jewel, join, lettering, linear, medal, move, panel, path, picture, plaque,
  portraitRing, ribbon, rim, rounded, rule, shadow, stamp, stroke, subheading, text, times, trough,
  well,
} from '../kit/index.mjs';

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

function battleLog(at) {
  const arena = at.span(20, 508, 414, 586);
  const ridge = 'M0 120L50 92L84 108L140 70L200 112L250 96L310 116L372 76L420 104L488 84V172H0Z';
  const ground = 'M0 146Q120 128 250 142T488 136V172H0Z';
  const page = at.span(24, 504, 60, 408);
  return battleBoard(at, [
    rounded(arena, 4, { fill: linear(['#141024', '#2a1d3e', '#5a2c44', '#5a2c44']) }),
    move(arena.x, arena.y, path(ridge, { fill: '#201832' }), path(ground, { fill: '#120e1e' })),
    innerShadow(arena, 4, 14, 0.7),
    rim(inset(arena, -2), 5, 4, RAMP.bronze),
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

/** A monster's frame, 170 x 54, with its gauge empty. */
export function monsterFrame() {
  return join(
    field(box(0, 1, 146, 46), 6, RAMP.bronze),
    trough(box(11, 27, 109, 12), 1),
    medal(144, 27, 25, RAMP.red, emblem('orc-head', 144, 27, 36, RAMP.parchment)),
  );
}

const exploring = () => [
  lettering('正在探索中', 112, 13, 23, { colours: ['#fff', PALE], outline: 4, spacing: 1 }),
  times(6, (index) => circle(190 + index * 20, 16, 3.6, { ...stroke(INK, 1.6), fill: PALE })),
];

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
  picture('bg_fighting1.png', 528, 660, battleLog),
  picture('fightrolekuang.png', 262, 76, heroFrame),
  picture('fightmonkuang.png', 170, 54, monsterFrame),
  picture('fightrolehp.png', 109, 12, gauge(RAMP.red)),
  picture('fightrolemp.png', 111, 12, gauge(RAMP.blue)),
  picture('fightmonhp.png', 109, 12, gauge(RAMP.red)),
  picture('fightdie.png', 96, 40, () => stamp('死亡', 48, 20, 72, 28, -8)),
  picture('fighthengtiao.png', 480, 8, () =>
    rule(0, 480, 2, RAMP.gold[3], 4) + rule(0, 480, 3, RAMP.gold[1], 2) + jewel(240, 4, 4)),
  picture('tansuozhong.png', 300, 28, exploring),
  picture('fightfailkuang.png', 618, 400, defeat),
];
