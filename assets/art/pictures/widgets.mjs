// What many screens share: the mask, dialogs, the spinner, the hand and the small buttons.

import {
  GILT, INK, RAMP, bevel, box, circle, gilded, group, halo, inset, jewel, join, linear, panel,
  path, picture, radial, rim, roundButton, rounded, sign, stroke, times, withStates,
} from '../kit/index.mjs';

/** A pointing glove, 70 x 90, with its fingertip at the top centre. */
export function hand() {
  const glove =
    'M28 10A7 7 0 0 1 42 10V32Q49 27 52 35Q59 32 61 40Q68 39 67 49Q67 64 59 74H28' +
    'Q20 66 9 51Q5 44 11 42Q17 41 28 52Z';
  const creases = 'M42 32V45M52 35V47M61 40V49M38 57L39 67M46 57V67M54 57L53 67';
  const fill = linear(['#ffffff', '#f8ecd2', '#d4b88a'], { x2: 0.8 });
  return join(
    path(glove, stroke(INK, 4.5)),
    path(glove, { fill, filter: bevel(2.5, 0.9, 0.35) }),
    path(creases, stroke('#7a5a3a', 1.5, { strokeLinecap: 'round' })),
    gilded('M25 72H62L65 87H22Z'),
    jewel(43.5, 79.5, 7),
  );
}

export const plusButton = () => squareButton(RAMP.green, 'M9 15H21M15 9V21');

function squareButton(ramp, strokes) {
  const area = box(0, 0, 30, 30);
  const face = rounded(inset(area, 1), 5, { fill: linear(ramp.slice(1)) });
  return face + rim(area, 6, 3.6) + sign(strokes, 3.6);
}

function spinner() {
  const dot = (index) =>
    group(
      { transform: `rotate(${index * 30} 48 48)`, opacity: 0.15 + (0.85 * index) / 11 },
      halo(48, 13, 6 + index * 0.6, '#ffb62e', 0.8),
      circle(48, 13, 3 + index * 0.33, { fill: radial(RAMP.gold.slice(0, 2)) }),
    );
  // The disc keeps the dots in sight over the pale price cards.
  const disc = circle(48, 48, 46, { ...stroke(GILT, 2), fill: '#16121f', fillOpacity: 0.94 });
  return join(disc, times(12, dot));
}

const dimmer = (opacity) => (at) => rounded(at.all, 0, { fill: '#000', opacity });
const tooltip = (at) =>
  rounded(inset(at.all, 1), 7, { fill: '#16121f', opacity: 0.96 }) +
  rounded(inset(at.all, 1.5), 7, stroke(INK, 3)) +
  rounded(inset(at.all, 2), 6.5, stroke(GILT, 2));

export default [
  picture('mengban.png', 1366, 768, dimmer(0.6)),
  picture('jinengmengban.png', 72, 72, dimmer(0.65)),
  picture('shou.png', 70, 90, hand),
  picture('5.png', 96, 96, spinner),
  picture('tipkuang.png', 48, 48, tooltip),
  picture('msgbox_bg.png', 400, 236, (at) =>
    panel(at.all, { material: 'parchment', corners: 0.75 })),
  ...withStates('btn_cha*.png', 56, 56, () =>
    roundButton(28, 27, 26.5, RAMP.red, sign('M19 18L37 36M37 18L19 36', 5.5))),
  ...withStates('mining/zengjiatili*.png', 42, 42, () =>
    roundButton(21, 20.5, 19.5, RAMP.green, sign('M13 20.5H29M21 12.5V28.5', 4.5))),
  ...withStates('btn_jia*.png', 30, 30, plusButton),
  ...withStates('btn_jian*.png', 30, 30, () => squareButton(RAMP.red, 'M9 15H21')),
];
