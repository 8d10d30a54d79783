// The skills panel and the frames of skill icons.

import {
  RAMP, box, caption, divider, glyph, halo, jewel, join, panel, picture, plaque, rule, slot, text,
  well,
} from '../kit/index.mjs';

const INFO_ROWS = [
  ['技能等级', 352],
  ['技能效果', 317],
  ['触发几率', 242],
  ['魔法消耗', 205],
  ['前置技能', 166],
  ['所需金币', 130],
];

function skillsPanel(at) {
  const lineAt = (y) => rule(694, 1080, at.point(0, y)[1], '#3a3048');
  return [
    panel(at.span(0, 1100, 0, 620)),
    plaque(at.around(550, 610, 280, 68), '技能'),
    text('点击查看技能，拖动已学技能放入技能栏', ...at.point(351, 545), 22, { fill: '#d9cdb4' }),
    well(at.span(30, 672, 108, 522)),
    well(at.span(686, 1086, 108, 522)),
    halo(...at.point(786, 458), 62, RAMP.purple[1], 0.6),
    divider(...at.point(886, 377), 380, 5),
    [335, 260, 224, 186, 148].map(lineAt),
    INFO_ROWS.map(([words, y]) => caption(words, ...at.point(752, y), 24)),
    caption('技能栏', ...at.point(312, 53), 24),
    rule(401, 621, at.point(0, 55)[1], RAMP.gold[2], 3),
  ];
}

/** A place on the skill bar, 84 x 84. */
export function skillSlot() {
  const area = box(0, 0, 84, 84);
  return join(
    slot(area, RAMP.gold, 6),
    glyph('pentacle', 42, 42, 50, { fill: '#8a78b8', opacity: 0.18 }),
    [[42, 4], [42, 80], [4, 42], [80, 42]].map(([x, y]) => jewel(x, y, 4, RAMP.cyan)),
  );
}

export default [
  picture('bg_jineng.png', 1100, 650, skillsPanel),
  picture('jinengkuang.png', 80, 80, (at) => slot(at.all, RAMP.bronze, 4.5)),
  picture('jinengkuang2.png', 84, 84, skillSlot),
];
