// The title prompt and the screens on which a character is chosen and created.

import {
  INK, RAMP, across, aura, caption, circle, divider, emblem, field, gilded, group, halo, inset,
  lettering, linear, panel, path, picture, plaque, portraitRing, rect, ribbon, rounded, starburst,
  stroke, well,
} from '../kit/index.mjs';

const PALE_LEAF = ['#ffffff', '#fff4da', '#ead2a0'];

const banner = (words) => (at) => plaque(at.around(180, 42, 260, 62), words, { wings: 0.9 });

function characterCard(at) {
  const [x, y] = at.point(142, 260);
  const content = [
    group({ opacity: 0.4 }, starburst(x, y, 140, '#9a7ae0', 32)),
    well(at.span(24, 260, 26, 176)),
  ];
  return [
    panel(at.all, { border: 8, corners: 0.75, content }),
    portraitRing(x, y, 76),
  ];
}

function crest(x, y, name, ramp) {
  const shield = (scale) => ({ transform: `translate(${x} ${y}) scale(${scale})` });
  const outline = 'M0-50Q20-38 42-40Q48 26 0 52Q-48 26-42-40Q-20-38 0-50Z';
  return [
    halo(x, y, 76, ramp[1], 0.55),
    group(shield(1), gilded(outline, 1.6)),
    group(shield(0.86), path(outline, { ...stroke(INK, 1.5), fill: linear(ramp.slice(1)) })),
    emblem(name, x, y - 2, 58),
  ];
}

const FACTIONS = [
  { name: '联盟', emblem: 'eagle-emblem', ramp: RAMP.blue, y: 295, heroes: ['战士', '法师', '骑士'] },
  { name: '部落', emblem: 'wolf-head', ramp: RAMP.red, y: 100, heroes: ['野蛮人', '术士', '射手'] },
];
const HERO_COLUMNS = [234, 417, 602];

// The screen leaves a third of what the two panels do not fill between them, so at 4:3 (1024 wide)
// they must stay within 988 together to stand 12 apart. The profession panel ends 14 past the
// wells of its last column, the attribute panel 21 past its right-hand wells.
const PROFESSION_WIDTH = 676;
const ATTRIBUTE_WIDTH = 310;

function professionPanel(at) {
  const middle = PROFESSION_WIDTH / 2;
  const wash = ({ ramp, y }) => rounded(at.around(middle, y, PROFESSION_WIDTH - 20, 190), 0,
    { fill: across([`${ramp[2]}90`, `${ramp[2]}00`]) });
  const row = ({ name, emblem, ramp, y, heroes }) => [
    crest(...at.point(88, y + 15), emblem, ramp),
    lettering(name, ...at.point(88, y - 55), 28, { spacing: 4 }),
    heroes.map((hero, index) => [
      well(at.around(HERO_COLUMNS[index], y, 104, 104), { radius: 3 }),
      caption(hero, ...at.point(HERO_COLUMNS[index], y - 72), 24, { spacing: 2 }),
    ]),
  ];
  return [
    panel(at.all, { corners: 0.7, content: FACTIONS.map(wash) }),
    divider(...at.point(middle, 190), PROFESSION_WIDTH - 30),
    FACTIONS.map(row),
  ];
}

const ATTRIBUTE_ROWS = [
  [271, '力量', '幸运'],
  [225, '智力', '物理攻击'],
  [174, '敏捷', '魔法攻击'],
  [128, '耐力', '物理防御'],
  [75, '闪避', '魔法防御'],
];

/** Where the game writes the values: two columns, on the rows of ATTRIBUTE_ROWS. */
const VALUE_COLUMNS = [128, 268];
const VALUE_WELL = [42, 32];

/** Each caption of a row: its column, its words and how it is lettered. */
const attributeCaptions = () => ATTRIBUTE_ROWS.flatMap(([y, left, right]) => [
  { x: 68, y, words: left, size: 20, spacing: 2 },
  { x: 198, y, words: right, size: 20, spacing: right.length > 2 ? -0.5 : 2 },
]);

/** The box that a caption's lettering covers, outline included, by its edges. */
function captionEdges({ x, y, words, size, spacing }) {
  const reach = (words.length * size + (words.length - 1) * spacing) / 2 + 1.5;
  return [x - reach, x + reach, y - size / 2 - 1.5, y + size / 2 + 1.5];
}

const valueWells = () => ATTRIBUTE_ROWS.flatMap(([y]) => VALUE_COLUMNS.map((x) =>
  [x - VALUE_WELL[0] / 2, x + VALUE_WELL[0] / 2, y - VALUE_WELL[1] / 2, y + VALUE_WELL[1] / 2]));

function startingAttributes(at) {
  return [
    panel(at.all, { corners: 0.7 }),
    ribbon(at.around(164, 325, 200, 48), [RAMP.red[2], RAMP.red[3]], 26),
    attributeCaptions().map(({ x, y, words, size, spacing }) =>
      caption(words, ...at.point(x, y), size, { spacing })),
    valueWells().map((edges) => well(at.span(...edges), { radius: 4 })),
    divider(...at.point(164, 36), 220, 5),
  ];
}

function die() {
  const PIPS = { 1: [[0, 0]], 2: [[-1, -1], [1, 1]], 3: [[-1, 1], [0, 0], [1, -1]] };
  const face = (matrix, fill, count, pip) =>
    group(
      { transform: `matrix(${matrix})` },
      rect(-10, -10, 20, 20, { rx: 2.5, fill }),
      PIPS[count].map(([x, y]) => circle(x * 5, y * 5, count === 1 ? 4 : 2.3, { fill: pip })),
    );
  return [
    path('M28 4L49 16V40L28 52L7 40V16Z', { ...stroke(INK, 4), fill: '#b89a66' }),
    face('1.05 .6 -1.05 .6 28 16', '#fffaea', 1, RAMP.red[1]),
    face('1.05 .6 0 1.2 17.5 34', '#eedcb2', 2, '#2a1c2c'),
    face('1.05 -.6 0 1.2 38.5 34', '#c9ac78', 3, '#2a1c2c'),
  ];
}

export default [
  picture('clickbegin.png', 340, 48, () =>
    lettering('点击屏幕开始游戏', 170, 23, 33, { colours: PALE_LEAF, spacing: 6, outline: 5 })),
  picture('itm_select.png', 360, 80, banner('选择角色')),
  picture('itm_create.png', 360, 80, banner('创建角色')),
  picture('btn_selectN.png', 284, 350, characterCard),
  picture('btn_selectS.png', 300, 366, (at) => aura(inset(at.all, 8), 4, 8)),
  picture('bg_create1.png', PROFESSION_WIDTH, 400, professionPanel),
  picture('bg_create2.png', ATTRIBUTE_WIDTH, 400, startingAttributes, {
    caption: attributeCaptions().map(captionEdges),
    well: valueWells(),
  }),
  picture('btn_zhiyeH.png', 120, 120, (at) => aura(inset(at.all, 8), 3, 8)),
  picture('btn_shaiziN.png', 56, 56, die),
  picture('bg_putname.png', 290, 50, (at) => field(at.all, 8, RAMP.gold)),
  picture('putname.png', 130, 44, () => lettering('角色昵称', 63, 21, 28, { spacing: 1 })),
];
