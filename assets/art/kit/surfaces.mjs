// The surfaces that screens are built from: panels, wells, rings, medals and tiles.
//
// A box is { x, y, width, height } in SVG's coordinates, from its upper-left corner.

import { emblem } from './glyph.mjs';
import { GILT, INK, RAMP } from './palette.mjs';
import {
  bevel, circle, clip, define, grain, group, halo, join, linear, path, radial, rect, stroke, times,
} from './svg.mjs';

export const box = (x, y, width, height) => ({ x, y, width, height });

export const inset = ({ x, y, width, height }, by) =>
  box(x + by, y + by, width - 2 * by, height - 2 * by);

export const rounded = ({ x, y, width, height }, radius, style) =>
  rect(x, y, width, height, { rx: Math.max(0, radius), ...style });

/** Polished metal: a ramp folded so that it catches the light twice. */
export function metal([lit, bright, mid, dark] = RAMP.gold) {
  const bands = [[0, lit], [0.2, bright], [0.5, mid], [0.68, bright], [1, mid]];
  return linear([...bands.slice(0, 4), [0.9, mid], [1, dark]], { x1: 0.3, x2: 0.7 });
}

const BEADS = { strokeDasharray: '0 4.5', strokeLinecap: 'round' };

/** A moulded metal border, `thickness` wide, just inside the box. */
export function rim(area, radius, thickness, ramp = RAMP.gold) {
  const line = (depth, style) => rounded(inset(area, depth), radius - depth, style);
  const band = thickness - 2;
  const [lit, bright, mid, dark] = ramp;
  const glints = [bright, mid, bright, lit, mid, dark, mid, bright, mid];
  const paint = area.width > 300 ? linear(glints, { x2: 1 }) : metal(ramp);
  return join(
    line(thickness / 2, stroke(INK, thickness)),
    line(thickness / 2, stroke(paint, band)),
    band >= 3 && [
      line(1.5, stroke(linear([lit, bright]), 1, { strokeOpacity: 0.8 })),
      line(thickness - 1.5, stroke(dark, 1, { strokeOpacity: 0.9 })),
    ],
    band >= 7 && [
      line(thickness / 2, stroke(dark, 3, { strokeOpacity: 0.85 })),
      line(thickness / 2, stroke(bright, 2.8, BEADS)),
    ],
  );
}

/** Darkness creeping in from the edges of the box. */
export function innerShadow(area, radius, depth, opacity, colour = '#000') {
  return times(depth, (step) => {
    const strokeOpacity = opacity * (1 - step / depth) ** 2;
    const style = stroke(colour, 1, { strokeOpacity });
    return rounded(inset(area, step + 0.5), radius - step, style);
  }).join('');
}

/** A cut stone in a gold setting, standing on its point. */
export function jewel(x, y, size, ramp = RAMP.red) {
  const lozenge = (r) => `M${x} ${y - r}l${r} ${r}l${-r} ${r}l${-r} ${-r}Z`;
  const r = size * 0.62;
  return join(
    path(lozenge(size), { ...stroke(INK, 1), fill: metal() }),
    path(lozenge(r), { ...stroke(RAMP.gold[3], 0.8), fill: ramp[1] }),
    path(`M${x} ${y}v${-r}l${-r} ${r}Z`, { fill: ramp[0] }),
    path(`M${x} ${y}v${r}l${r} ${-r}Z`, { fill: ramp[2] }),
  );
}

/** Repeats an ornament drawn for the upper-left corner in all four corners of the box. */
export function inCorners({ x, y, width, height }, scale, ornament) {
  return [[0, 0], [1, 0], [0, 1], [1, 1]].map(([right, low]) => {
    const mirror = `scale(${right ? -scale : scale} ${low ? -scale : scale})`;
    const transform = `translate(${x + right * width} ${y + low * height}) ${mirror}`;
    return group({ transform }, ornament);
  }).join('');
}

const SCROLL =
  'M1 1H30Q36 1 40 4Q52 4 66 7Q54 8 48 12Q42 18 36 16Q31 14 33 10Q35 13 38 12Q41 9 36 8' +
  'Q28 7 25 13Q23 18 26 26L1 1Z';

/** Gold scrollwork with a jewel in each corner of the box. */
export function cornerScrolls(area, scale = 1, stone = RAMP.red) {
  const arms = (style) =>
    path(SCROLL, style) + path(SCROLL, { ...style, transform: 'matrix(0 1 1 0 0 0)' });
  const fromCorner = { gradientUnits: 'userSpaceOnUse', cx: 0, cy: 0, r: 70 };
  const gold = radial(RAMP.gold.slice(0, 3), fromCorner);
  const ornament = join(
    arms(stroke(INK, 2.4)),
    group({ filter: bevel(1.3, 0.8, 0.75) }, arms(stroke(gold, 0.4, { fill: gold }))),
    jewel(12, 12, 10, stone),
  );
  return inCorners(area, scale, ornament);
}

const MATERIALS = {
  slate: { ramp: RAMP.slate.slice(1), edge: '#000', texture: [0.025, 0.06, 4] },
  wood: { ramp: RAMP.wood.slice(1), edge: '#000', texture: [0.11, '0.005 0.2', 3] },
  parchment: { ramp: RAMP.parchment.slice(0, 3), edge: '#7a4a18', texture: [0.035, 0.09, 4] },
};

/** A faint woven lattice. */
function damask() {
  const motif = 'M22 0Q26 18 44 22Q26 26 22 44Q18 26 0 22Q18 18 22 0ZM22 18l4 4l-4 4l-4-4Z';
  const cell = { width: 44, height: 44, patternUnits: 'userSpaceOnUse' };
  return define('pattern', cell, path(motif, stroke('#c9b6ff', 1, { strokeOpacity: 0.055 })));
}

/** An opaque, grained sheet of slate, wood or parchment. */
export function sheet(area, radius, material = 'slate') {
  const { ramp, edge, texture } = MATERIALS[material];
  const fill = radial(ramp, { cy: 0.25, r: 0.95 });
  const depth = Math.min(26, Math.floor(Math.min(area.width, area.height) / 6));
  return join(
    rounded(area, radius, { fill, filter: grain(...texture) }),
    material === 'slate' && rounded(area, radius, { fill: damask() }),
    innerShadow(area, radius, depth, 0.5, edge),
  );
}

/** A framed board. `corners` scales the scrollwork, and 0 leaves it out. */
export function panel(area, { material = 'slate', border = 10, corners = 1, content } = {}) {
  const hairline = material === 'parchment' ? RAMP.bronze[2] : GILT;
  return join(
    sheet(inset(area, 2), 6, material),
    rounded(inset(area, border + 3.5), 2, stroke(hairline, 1, { strokeOpacity: 0.28 })),
    content,
    rim(area, 8, border),
    corners > 0 && cornerScrolls(area, corners),
  );
}

/** A recess in a panel: dark for pale text, or `light` for black text. */
export function well(area, { radius = 6, light = false } = {}) {
  const depth = Math.min(12, Math.floor(Math.min(area.width, area.height) / 5));
  const lip = linear(light ? ['#8a6634', '#c8a868'] : ['#4c3a26', '#96743e']);
  const bracket = path('M0 22V5Q0 0 5 0H22L7 3Q3 3 3 7Z', { fill: RAMP.bronze[1] });
  return join(
    light
      ? sheet(area, radius, 'parchment')
      : rounded(area, radius, { fill: linear(['#110e1c', '#1b162b']), opacity: 0.85 }),
    !light && innerShadow(area, radius, depth, 0.6),
    rounded(inset(area, 0.5), radius, stroke(lip, 1)),
    radius > 0 && area.height > 120 && inCorners(area, 1, bracket),
  );
}

/** A round metal border whose outer edge has the given radius. */
export function ring(x, y, radius, thickness, ramp = RAMP.gold) {
  const middle = radius - thickness / 2;
  const inner = linear([ramp[3], ramp[2], ramp[0]]);
  return join(
    circle(x, y, middle, stroke(INK, thickness)),
    circle(x, y, middle, stroke(metal(ramp), thickness - 1.6)),
    circle(x, y, middle - thickness * 0.2, stroke(inner, thickness * 0.26)),
  );
}

/** A round enamel badge in a gold ring, with `content` laid on the enamel. */
export function medal(x, y, radius, ramp = RAMP.slate, content = '') {
  const enamel = radial([ramp[1], ramp[2], ramp[3], INK], { cy: 0.42, r: 0.68 });
  return join(
    circle(x, y, radius - 1, { fill: enamel }),
    group({ clipPath: clip(circle(x, y, radius - 1)) }, content),
    ring(x, y, radius, Math.max(4, Math.min(9, radius / 6.5))),
  );
}

/** An opaque square icon: an emblem in `ramp`, lit from behind in `backdrop`. */
export function tile(name, size, ramp = RAMP.gold, backdrop = ramp) {
  const middle = size / 2;
  return join(
    rect(0, 0, size, size, { fill: radial([backdrop[2], backdrop[3], INK], { r: 0.75 }) }),
    halo(middle, middle, middle, backdrop[1], 0.5),
    emblem(name, middle, middle, size * 0.76, ramp),
  );
}
