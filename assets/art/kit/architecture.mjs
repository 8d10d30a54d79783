// Built things for the painted scenes: masonry, towers, roofs, arches and lamps.
//
// Stone and tile colours are [dark, lit] pairs.

import { TAU, inked, line, mix, place, shape } from './scenery.mjs';
import {
  across, clip, ellipse, group, halo, join, linear, path, polygon, random, rect, stroke, times,
} from './svg.mjs';

export const LAMPLIGHT = ['#fff6c8', '#ffc352', '#f07f26'];
const ROUNDNESS = [[0, '#120a24', 0.3], [0.22, '#ffd9a8', 0.22], [0.5, '#120a24', 0.08],
  [1, '#120a24', 0.72]];

/** The outline of a round-headed opening whose sill is centred on (x, y). */
export const archway = (x, y, width, height) =>
  `M${x - width / 2} ${y}v${width / 2 - height}a${width / 2} ${width / 2} 0 0 1 ${width} 0V${y}Z`;

/** Courses of blocks filling a box. */
export function masonry(x, y, width, height, [dark, lit], course = 10) {
  const next = random(Math.round(x * 3 + y));
  const blocks = times(Math.ceil(height / course), (row) => {
    const laid = [];
    for (let left = x - next(0, course * 2); left < x + width;) {
      const [long, top] = [course * next(1.4, 2.5), y + row * course];
      const fill = mix(dark, lit, next(0.42, 0.78));
      laid.push(
        rect(left, top, long - 0.9, course - 0.9, { rx: course / 7, fill }),
        rect(left + 1, top, long - 3, course / 9, { fill: lit, opacity: 0.6 }),
      );
      left += long;
    }
    return laid;
  });
  const area = rect(x, y, width, height, { fill: mix(dark, lit, 0.12) });
  return group({ clipPath: clip(area) }, area, blocks);
}

/** A stone cylinder from `top` down to `foot`. */
export function drum(x, top, foot, radius, stone, course = 9) {
  const sag = radius * 0.2;
  const outline = `M${x - radius} ${top}V${foot}a${radius} ${sag} 0 0 0 ${2 * radius} 0V${top}Z`;
  return join(
    inked(outline, stone[0], 1.6),
    group({ clipPath: clip(path(outline)) },
      masonry(x - radius, top, 2 * radius, foot - top + sag, stone, course)),
    shape(outline, across(ROUNDNESS)),
    shape(outline, linear([[0, '#120a24', 0.5], [0.18, '#120a24', 0], [1, '#120a24', 0.25]])),
  );
}

/** A crenellated parapet on corbels, whose underside is at y. */
export function battlement(left, y, width, stone, merlon = 12) {
  const count = Math.round((width / merlon + 0.6) / 1.6);
  const pitch = (width - merlon) / (count - 1);
  const teeth = times(count, (index) => rect(left + index * pitch, y - merlon * 2, merlon, merlon));
  const outline = clip(teeth, rect(left, y - merlon - 0.5, width, merlon));
  return join(
    rect(left + 3, y - 1, width - 6, merlon, { fill: linear(['#0a0618b0', '#0a061800']) }),
    times(count * 2 - 1, (index) => rect(left + merlon * 0.3 + (index * pitch) / 2, y - 1,
      merlon * 0.4, merlon * 0.5, { rx: 1, fill: mix(...stone, 0.5) })),
    group(
      { clipPath: outline },
      masonry(left, y - merlon * 2, width, merlon * 2, stone, merlon / 1.5),
      rect(left, y - merlon * 2, width, 1.5, { fill: '#ffc890', opacity: 0.8 }),
    ),
  );
}

/** A tiled, bell-cast spire whose eaves are at y. */
export function spire(x, y, radius, height, [dark, lit]) {
  const [r, h] = [radius, height];
  const outline = `M${-r} 0Q${-r * 0.35} ${-h * 0.35} 0 ${-h}Q${r * 0.35} ${-h * 0.35} ${r} 0`
    + `Q0 ${r * 0.36} ${-r} 0Z`;
  const next = random(Math.round(x + y));
  const tiles = times(Math.ceil(h / 6) + 1, (row) => times(Math.ceil(r / 3.5) + 1, (column) => {
    const left = -r + column * 7 - (row % 2) * 3.5;
    const top = -row * 6 + r * 0.18 * (1 - (left / r) ** 2) - 5;
    const fill = mix(dark, lit, next(0.45, 0.9));
    return path(`M${left} ${top - 4}v6a3.5 3.5 0 0 0 7 0v-6`, stroke(dark, 0.6, { fill }));
  }));
  return place(x, y, 1,
    inked(outline, dark, 1.6),
    group({ clipPath: clip(path(outline)) }, tiles),
    shape(outline, across(ROUNDNESS)),
    line(`M0 ${3 - h}v-8`, '#f3cd6e', 1.8));
}

/** The wedge-shaped stones over an arch that springs from the level of (x, y). */
export function archStones(x, y, radius, depth, [dark, lit], count = 9) {
  const at = (step, out) =>
    [x - Math.cos((step / count) * TAU / 2) * out, y - Math.sin((step / count) * TAU / 2) * out];
  return times(count, (index) => {
    const outer = radius + depth * (index % 2 ? 0.88 : 1);
    const corners = [at(index, radius), at(index + 0.5, radius), at(index + 1, radius),
      at(index + 1, outer), at(index, outer)];
    const fill = linear([mix(dark, lit, 1 - index / count / 3), mix(dark, lit, 0.5)]);
    return polygon(corners, stroke(mix(dark, '#000000', 0.4), 1.2, { fill }));
  });
}

export function litWindow(x, y, width, height, light = LAMPLIGHT) {
  const bars = `M${x} ${y}v${-height}M${x - width / 2} ${y - height * 0.45}h${width}`;
  return join(
    halo(x, y - height / 2, height * 1.3, light[1], 0.55),
    inked(archway(x, y, width, height), linear(light), 1.5),
    width >= 9 && line(bars, '#2a1620', 1.1),
  );
}

/** An iron lantern whose flame is at (x, y). */
export const lantern = (x, y, scale = 1) => place(x, y, scale,
  halo(0, 0, 34, '#ffae42', 0.7),
  inked('M-6-7H6L4.5 8H-4.5Z', linear(LAMPLIGHT)),
  ellipse(0, 1, 2.2, 4, { fill: '#fff' }),
  inked('M-8-7L-2-13V-16H2V-13L8-7ZM-5 8H5V10.5H-5Z', '#33263a', 0.8));

/** A squared beam between two points. */
export function timber(x1, y1, x2, y2, width, [dark, lit] = ['#3a2014', '#a06a3a']) {
  const run = (aside, paint, thick, style) =>
    path(`M${x1 + aside} ${y1 + aside}L${x2 + aside} ${y2 + aside}`, stroke(paint, thick, style));
  return join(
    run(0, '#170d14', width + 2),
    run(0, mix(dark, lit, 0.5), width),
    run(-width * 0.33, lit, width * 0.2),
    run(width * 0.3, dark, width * 0.3, { opacity: 0.6 }),
    run(0, dark, width * 0.07, { strokeDasharray: '23 9 41 14' }),
  );
}

export const barrel = (x, y, scale) => place(x, y, scale,
  inked('M-12-32Q-17-16-12 0Q0 5 12 0Q17-16 12-32Z', across(['#a06a3a', '#7a4a28', '#3a2014'])),
  line('M-5-31Q-7-15-5 2M4-31Q6-15 4 2', '#3a2014', 0.8),
  line('M-13.5-24Q0-19 13.5-24M-13.5-8Q0-3 13.5-8', '#3c3a4c', 2.6),
  ellipse(0, -32, 12, 3.8, stroke('#170d14', 1.2, { fill: '#8a5a34' })));

/** A swallow-tailed banner hanging from (x, y), with a gold sun on it. */
export const banner = (x, y, scale, [bright, dark]) => place(x, y, scale,
  inked('M-11 0H11V58L0 48L-11 58Z', across([dark, bright, bright, dark]), 0.8),
  line('M-8 2V51M8 2V51', '#e2b85e', 0.8),
  shape('M0 12L2 20L7 23L2 26L0 36L-2 26L-7 23L-2 20Z', '#f3cd6e'),
  line('M-14 0H14', '#c58a2c', 2.4));
