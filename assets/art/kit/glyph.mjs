// Emblems made from the game-icons glyph set.

import { createRequire } from 'node:module';
import { INK, RAMP } from './palette.mjs';
import { bevel, group, linear, path, shadow, stroke } from './svg.mjs';

const { icons } = createRequire(import.meta.url)('@iconify-json/game-icons/icons.json');
const GLYPH_SIZE = 512;

/** The path data of a glyph, in a 512 x 512 box. */
export function glyphPath(name) {
  if (!icons[name]) throw new Error(`no glyph is named "${name}"`);
  return [...icons[name].body.matchAll(/ d="([^"]+)"/g)].map(([, d]) => d).join('M0 0');
}

/** A flat glyph centred on (x, y). Stroke widths in `style` are in the glyph's own units. */
export function glyph(name, x, y, size, style = { fill: '#fff' }) {
  const transform = `translate(${x - size / 2} ${y - size / 2}) scale(${size / GLYPH_SIZE})`;
  return group({ transform }, path(glyphPath(name), style));
}

/** A glyph cast in relief: outlined, shaded along `ramp`, bevelled and casting a shadow. */
export function emblem(name, x, y, size, ramp = RAMP.gold) {
  const unit = Math.max(0.7, size / 64);
  const outline = stroke(INK, (2.6 * unit * GLYPH_SIZE) / size, { fill: INK });
  const fill = linear(ramp.slice(0, 3), { x1: 0.3, x2: 0.7 });
  return (
    group({ filter: shadow(unit, 1.5 * unit) }, glyph(name, x, y, size, outline)) +
    group({ filter: bevel(unit, 0.7, 0.45) }, glyph(name, x, y, size, { fill }))
  );
}
