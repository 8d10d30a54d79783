// The dungeon board with its floor buttons and markers.

import {
  INK, RAMP, aura, bevel, buttonFace, divider, emblem, field, gilded, group, inset, join, linear,
  medal, panel, path, picture, plaque, radial, rect, rim, stroke, subheading, text, times, well,
  withStates,
} from '../kit/index.mjs';

function board(at) {
  return [
    panel(at.span(8, 1032, 80, 742), { corners: 1.15 }),
    plaque(at.around(520, 730, 280, 68), '副本'),
    subheading('选择副本', ...at.point(285, 632), 28, 130),
    subheading('选择层数', ...at.point(803, 632), 28, 110),
    well(at.span(36, 534, 122, 604)),
    well(at.span(596, 1010, 176, 604), { light: true }),
    rim(inset(at.span(596, 1010, 176, 604), -3), 8, 4.5, RAMP.bronze),
    group({ transform: `translate(${at.point(565, 380)}) rotate(90)` }, divider(0, 0, 540)),
    divider(...at.point(803, 140), 320, 6),
  ];
}

/** A lit stone doorway, 56 x 72. */
export function doorway() {
  const arch = 'M3 68V28A25 25 0 0 1 53 28V68Z';
  const opening = 'M14 66V29A14 14 0 0 1 42 29V66Z';
  const joints = 'M3 55H14M42 55H53M3 42H14M42 42H53M3 29H14M42 29H53M9 12L17 20M47 12L39 20';
  const light = radial(['#ffe9a0', '#f08a2a', '#6a1c1c', '#1a0c18'], { cy: 0.9, r: 0.95 });
  const stone = linear(['#b4b0c4', '#77728e', '#504a66']);
  return join(
    path(arch, stroke(INK, 3)),
    path(arch, { fill: stone, filter: bevel(1.5) }),
    path(joints, stroke('#2a2438', 1.2)),
    path(opening, { ...stroke(INK, 1.5), fill: light }),
    path('M17 61H39M20 56H36M23 52H33', stroke('#7a3412', 1.6, { opacity: 0.7 })),
    gilded('M22 2H34L32 16H24Z'),
    rect(1, 65, 54, 6, { rx: 1.5, ...stroke(INK, 1.2), fill: stone }),
  );
}

const padlock = () => [
  path('M7.5 16V10A6.5 6.5 0 0 1 20.5 10V16', stroke(INK, 5.6)),
  path('M7.5 16V10A6.5 6.5 0 0 1 20.5 10V16', stroke(linear(RAMP.steel.slice(0, 3)), 3.2)),
  gilded('M5 15H23Q26 15 26 18V29Q26 32 23 32H5Q2 32 2 29V18Q2 15 5 15Z'),
  path('M12.8 23.5A2.7 2.7 0 1 1 15.2 23.5L16 28.5H12Z', { fill: INK }),
];

const returnBadge = (at) => [
  field(at.span(14, 126, 66, 90), 8, RAMP.gold),
  text('回归', ...at.point(44, 78), 17, { weight: 700, fill: '#ffe19a' }),
];

/** Six-by-eight pixel figures for "0123456789:", a row to each pair of hex digits. */
const PIXEL_FIGURES = [
  '1e3333333333331e', '0c1c0c0c0c0c0c1e', '1e3303060c18303f', '1e33030e0303331e',
  '060e1e36363f0606', '3f30303e0303331e', '1e30303e3333331e', '3f0306060c0c0c0c',
  '1e33331e3333331e', '1e3333331f03031e', '000c0c00000c0c00',
];

const clockDigits = () =>
  PIXEL_FIGURES.map((figure, cell) =>
    figure.match(/../g).map((hex, row) =>
      times(6, (column) => {
        const lit = parseInt(hex, 16) & (0x20 >> column);
        return lit && rect(cell * 8 + 1 + column, 1 + row, 1, 1, { fill: '#fff' });
      })));

export default [
  picture('bg_fuben.png', 1040, 840, board),
  picture('biglevelH.png', 152, 120, (at) => aura(inset(at.all, 6), 5, 6)),
  ...withStates('btn_smalllevel*.png', 56, 72, doorway),
  picture('lock.png', 28, 34, padlock),
  picture('fighting.png', 52, 52, () =>
    medal(26, 26, 23, RAMP.red) + emblem('crossed-swords', 26, 25, 42, RAMP.steel)),
  ...withStates('btn_chakan*.png', 88, 40, () => buttonFace(88, 40, '查看')),
  picture('bg_huiguitime.png', 140, 108, returnBadge),
  { ...picture('number.png', 88, 10, clockDigits), oversample: 1 },
];
