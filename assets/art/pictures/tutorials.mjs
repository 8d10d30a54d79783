// The welcome notice and the first-play tutorial pages.

import {
  RAMP, SANS, barFill, box, clip, divider, emblem, field, gilded, group, jewel, lettering, medal,
  move, panel, picture, plaque, rect, rule, sign, slot, starburst, text, tile, times, well,
} from '../kit/index.mjs';
import { heroFrame, monsterFrame } from './battle.mjs';
import dungeonTiles from './dungeon-tiles.mjs';
import { doorway } from './dungeons.mjs';
import { QUALITY_COLOURS, qualityBorder } from './equipment.mjs';
import { skillSlot } from './skills.mjs';
import { hand, plusButton } from './widgets.mjs';

/** Sets the words between [ and ] in gold. */
const highlighted = (line) =>
  line.replaceAll('[', '<tspan fill="#ffd46a" font-weight="700">').replaceAll(']', '</tspan>');

const WELCOME = [
  ['dungeon-gate', '点击[副本]选择关卡，角色会自动', '战斗，时间结束即可获得金币、', '经验和装备。'],
  ['visored-helm', '点击左上角[头像]可以分配属性', '点、穿戴装备。'],
  ['anvil-impact', '学习[技能]、[强化]和[合成]装备，能', '让你走得更远。'],
  ['present', '[每日任务]、[挖矿]和[商城]里还有更', '多奖励。'],
];

function welcome() {
  const tops = [122, 250, 344, 438];
  return [
    lettering('欢迎来到冒险的世界！', 250, 32, 32, { spacing: 2 }),
    divider(240, 74, 420, 6),
    WELCOME.map(([name, ...lines], index) => [
      medal(40, tops[index] + 17, 30, RAMP.purple, emblem(name, 40, tops[index] + 17, 38)),
      lines.map((line, row) =>
        text(highlighted(line), 88, tops[index] + row * 35, 26, { anchor: 'start' })),
    ]),
  ];
}

const arrow = (x) => move(x, 62, gilded('M-24-7H4V-18L26 0L4 18V7H-24Z'));
const plus = (x) => move(x, 62, sign('M-10 0H10M0-10V10', 5));

function item(x, name, ramp, backdrop, quality = 0) {
  const icon = tile(name, 76, ramp, backdrop) + qualityBorder(76, QUALITY_COLOURS[quality]);
  return move(x - 38, 24, icon);
}

const sword = (x, backdrop = RAMP.slate, quality = 0) =>
  item(x, 'broadsword', RAMP.steel, backdrop, quality);
const scroll = (x, backdrop) => item(x, 'scroll-unfurled', RAMP.parchment, backdrop);
const pointer = (x, y) => group({ transform: `translate(${x} ${y}) rotate(-35) scale(0.62)` },
  move(-35, 0, hand()));

const firstDungeon = dungeonTiles.find(({ file }) => file === 'btn_biglevelN0.png');

const choosingAFloor = () => [
  move(100, 8, group({ clipPath: clip(rect(0, 0, 140, 108)) }, firstDungeon.draw())),
  arrow(296),
  group({ transform: 'translate(354 15) scale(1.3)' }, doorway()),
  pointer(402, 66),
];

const fighting = () => [
  move(-4, 24, [
    heroFrame(),
    barFill(box(85, 34, 90, 12), RAMP.red),
    barFill(box(81, 48, 70, 12), RAMP.blue),
    medal(53, 38, 32, RAMP.blue, emblem('visored-helm', 53, 38, 42, RAMP.steel)),
  ]),
  text('勇者', 88, 44, 18, { anchor: 'start', weight: 700 }),
  emblem('crossed-swords', 305, 60, 58),
  move(352, 36, monsterFrame(), barFill(box(60, 27, 60, 12), RAMP.red)),
  text('怪物', 414, 50, 17, { weight: 700 }),
];

const draggingASkill = () => [
  move(50, 22, slot(box(0, 0, 80, 80)), move(4, 4, tile('fireball', 72, RAMP.orange, RAMP.red))),
  arrow(184),
  times(3, (index) => move(232 + index * 92, 20, skillSlot())),
  move(238, 26, tile('fireball', 72, RAMP.orange, RAMP.red)),
  pointer(286, 70),
];

const enhancing = () => [
  sword(110),
  plus(175),
  scroll(240, RAMP.blue),
  arrow(326),
  starburst(420, 62, 62, '#ffcf4a'),
  sword(420, RAMP.orange),
  lettering('+1', 438, 84, 20, { font: SANS }),
];

const synthesising = () => [
  sword(62),
  plus(122),
  sword(182),
  plus(242),
  scroll(302, RAMP.purple),
  arrow(381),
  starburst(466, 62, 62, '#7be060'),
  sword(466, RAMP.green, 1),
];

const spendingPoints = () => [
  field(box(80, 36, 230, 52), 8),
  text('力量', 130, 62, 24, { weight: 700 }),
  text('12', 206, 62, 24, { weight: 700, fill: '#ffd46a' }),
  move(262, 47, plusButton()),
  pointer(284, 68),
  item(410, 'knapsack', RAMP.bronze, RAMP.blue),
];

const PAGES = {
  guaji: [
    choosingAFloor,
    '选择[副本]和[层数]，角色就会自动战斗。',
    '战斗期间可以离开去做别的事，点击[查看]即可返回。',
    '通关一层后解锁下一层。',
  ],
  zhandou: [
    fighting,
    '战斗自动进行，[技能栏]中的技能会按几率发动。',
    '坚持到副本时间结束即可获得[金币]、[经验]和[装备]。',
    '中途死亡则无法获得通关奖励。',
  ],
  jineng: [
    draggingASkill,
    '每升一级获得[1点技能点]，学习技能还需要金币。',
    '把已学技能[拖入技能栏]才能在战斗中使用，最多3个。',
    '点击技能栏中的技能可以将它取下。',
  ],
  qianghua: [
    enhancing,
    '点击背包中的图标，放入未穿戴的[装备]和[强化卷轴]。',
    '卷轴越多，成功率越高。',
    '失败会消耗卷轴和金币，装备不受影响。',
  ],
  hecheng: [
    synthesising,
    '放入两件[同部位]、[同品质]的装备和[合成卷轴]。',
    '成功后主装备提升一级品质，并保留强化等级。',
    '无论成败，副装备、卷轴和金币都会消耗。',
  ],
  shuxing: [
    spendingPoints,
    '每升一级获得[5点属性点]，点击加号分配。',
    '点击属性名称可以查看说明。',
    '点击背包中的图标可以装备、使用或卖出物品。',
  ],
};

function page([name, [illustration, ...lines]]) {
  const drawn = picture(`newplayer/${name}.png`, 540, 234, () => [
    illustration(),
    rule(20, 520, 127, '#6a5234'),
    lines.map((line, row) => [
      jewel(30, 150 + row * 31, 5),
      text(highlighted(line), 44, 150 + row * 31, 20, { anchor: 'start' }),
    ]),
  ]);
  return { ...drawn, oversample: 2 };
}

const noticeBoard = (at) => [
  panel(at.span(0, 580, 0, 676)),
  plaque(at.around(290, 668, 300, 68)),
  well(at.span(40, 540, 100, 620)),
];

const tutorialBoard = (at) => [
  panel(at.span(0, 720, 0, 412), { corners: 0.7 }),
  plaque(at.around(360, 405, 340, 66)),
  well(at.span(30, 690, 82, 368)),
];

export default [
  picture('newplayer/gonggao.png', 580, 720, noticeBoard),
  picture('newplayer/tishi_Font.png', 240, 56, () =>
    lettering('温馨提示', 120, 28, 38, { spacing: 5 })),
  picture('newplayer/gonggaoinfo.png', 480, 500, welcome),
  picture('newplayer/gonggao_bg_small.png', 720, 450, tutorialBoard),
  ...Object.entries(PAGES).map(page),
];
