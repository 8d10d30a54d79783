// Lettering: gold serif for headings and captions, plain sans for running text.

import { INK, PALE } from './palette.mjs';
import { el, group, linear, move, stroke } from './svg.mjs';

export const SERIF = 'Noto Serif CJK SC';
export const SANS = 'Noto Sans CJK SC';
export const GOLD_LEAF = ['#fffdf0', '#ffeaa6', '#f5c65c', '#dd9a35'];

/** How far below the middle of a Chinese character its baseline lies, in font sizes. */
const BASELINE = 0.375;

/** One line of flat text whose middle is at height y; `anchor` is start, middle or end. */
export function text(words, x, y, size, options = {}) {
  const { font = SANS, weight = 400, anchor = 'middle', spacing = 0, ...style } = options;
  const attributes = {
    x,
    y: Math.round(y + size * BASELINE),
    fontFamily: font,
    fontSize: size,
    fontWeight: weight,
    textAnchor: anchor,
    letterSpacing: spacing,
    fill: PALE,
    ...style,
  };
  return el('text', attributes, words);
}

/** Outlined display lettering, shaded from top to bottom through `colours`. */
export function lettering(words, x, y, size, options = {}) {
  const { colours = GOLD_LEAF, edge = INK, outline = 1 + size / 10, ...rest } = options;
  const line = (style) => text(words, x, y, size, { font: SERIF, weight: 700, ...rest, ...style });
  const span = { gradientUnits: 'userSpaceOnUse', y1: y - size / 2, y2: y + size / 2 };
  const fill = linear(colours, span);
  return group(
    {},
    move(0, 1 + size / 40, line(stroke('#000', outline, { fill: '#000', opacity: 0.5 }))),
    line(stroke(edge, outline, { fill: edge })),
    line(stroke(fill, size / 70, { fill })),
  );
}
