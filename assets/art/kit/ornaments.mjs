// The interface's fittings: heading plaques, ribbons, dividers, bars, slots, currency and stamps.

import { glyph } from './glyph.mjs';
import { SERIF, lettering, text } from './lettering.mjs';
import { GILT, INK, RAMP } from './palette.mjs';
import {
  box, inCorners, innerShadow, inset, jewel, medal, metal, rim, rounded,
} from './surfaces.mjs';
import {
  across, bevel, circle, clip, el, ellipse, filter, grain, group, halo, join, linear, move, path,
  polygon, radial, rect, shadow, sparkle, stroke, times,
} from './svg.mjs';

const centre = ({ x, y, width, height }) => [x + width / 2, y + height / 2];
const withMirror = (markup) => markup + group({ transform: 'scale(-1 1)' }, markup);

/** A shape cast in gold, outlined and bevelled. */
export function gilded(d, depth = 1.2) {
  return path(d, stroke(INK, 2.4)) + path(d, { fill: metal(), filter: bevel(depth, 0.8, 0.7) });
}

const FEATHERS = [
  'M-12 20Q14 26 34 17Q18 16 4 6Z',
  'M-10 14Q26 18 52 1Q26 6 0-4Z',
  'M-10 4Q38 6 68-20Q40-8 22-13Q8-18-10-20Z',
];

/** A winged crimson plaque for a heading. The wings reach `height` beyond each end of the box. */
export function plaque(area, heading = '', { ramp = RAMP.red, wings = 1 } = {}) {
  const [w, h] = [area.width / 2, area.height / 2 - 1];
  const outline = (by) => {
    const [x, y, ear] = [w - by * 1.3, h - by, h * 0.62];
    const end = (s) =>
      `H${s * (x - ear)}Q${s * (x - ear * 0.8)} ${-s * y * 0.3} ${s * x} 0` +
      `Q${s * (x - ear * 0.8)} ${s * y * 0.3} ${s * (x - ear)} ${s * y}`;
    return `M0 ${-y}${end(1)}${end(-1)}Z`;
  };
  const transform = `translate(${w - h * 0.45} 0) scale(${(wings * h) / 31})`;
  const size = Math.round(Math.min(38, area.height * 0.58));
  return move(
    ...centre(area),
    group(
      { filter: shadow(2, 2) },
      withMirror(group({ transform }, FEATHERS.map((d) => gilded(d)))),
      gilded(outline(0)),
    ),
    path(outline(5), { fill: linear([ramp[2], ramp[3]]), filter: grain(0.04, 0.3) }),
    ellipse(0, 0, w * 0.85, h - 6, { fill: radial([[0, ramp[1], 0.5], [1, ramp[1], 0]]) }),
    path(outline(5), stroke(INK, 1.4)),
    path(outline(8), stroke(GILT, 0.8, { strokeOpacity: 0.5 })),
    withMirror(jewel(w - 6, 0, h * 0.3, RAMP.cyan)),
    heading && lettering(heading, 0, 0, size, { spacing: heading.length > 2 ? 5 : 14 }),
  );
}

/** A cloth banner over the box, with forked tails folded behind both ends. */
export function ribbon(area, ramp, tail = 34) {
  const [w, h] = [area.width / 2, area.height / 2];
  const edge = stroke(INK, 1.2);
  const fork = `M${w - 16} ${8 - h}H${w + tail}l${-tail / 2} ${h}l${tail / 2} ${h}H${w - 16}Z`;
  const curl = across(['#4a200055', [0.12, '#4a2000', 0], [0.88, '#4a2000', 0], '#4a200055']);
  const face = box(-w, -h, 2 * w, 2 * h);
  return move(
    ...centre(area),
    group(
      { filter: shadow(2, 2, '#000', 0.5) },
      withMirror(
        path(fork, { ...edge, fill: linear(RAMP.red.slice(1)) }) +
          path(`M${w - 16} ${h}H${w}l-16 8Z`, { ...edge, fill: RAMP.red[3] }),
      ),
      rounded(face, 2, { ...edge, fill: linear(ramp) }),
    ),
    rounded(face, 2, { fill: curl }),
    [2 - h, h - 4].map((y) => rect(1 - w, y, 2 * w - 2, 2, { fill: RAMP.gold[2] })),
  );
}

/** A thin line from x = left to right that fades at both ends. */
export function rule(left, right, y, colour = '#a8814a', thickness = 1) {
  const fill = across([[0, colour, 0], [0.15, colour, 1], [0.85, colour, 1], [1, colour, 0]]);
  return rect(left, y, right - left, thickness, { fill });
}

/** A tapering gold line with a jewel at its middle. */
export function divider(x, y, length, size = 7) {
  const blade = `M${size + 8} 0l8-1.8L${length / 2} 0L${size + 16} 1.8Z`;
  const fill = RAMP.gold[2];
  const half = path(blade, { fill }) + circle(size + 4, 0, 2, { fill: GILT });
  return move(x, y, withMirror(half), jewel(0, 0, size));
}

/** A small gold caption. */
export function caption(words, x, y, size, options) {
  return lettering(words, x, y, size, { outline: 2.5, ...options });
}

/** A caption between two flourishes, naming the well beneath it. */
export function subheading(words, x, y, size, reach = 70) {
  const start = (words.length * (size + 2)) / 2 + 14;
  const flourish = `M${start} 0l5-4l5 3L${start + reach} 0L${start + 10} 1l-5 3Z`;
  return (
    move(x, y, withMirror(path(flourish, { fill: GILT, opacity: 0.85 }))) +
    caption(words, x, y, size, { spacing: 2 })
  );
}

/** The glossy filling of a gauge, dark enough to carry white figures. */
export function barFill(area, ramp, radius = 0) {
  const glass = [[0, ramp[0]], [0.18, ramp[1]], [0.6, ramp[2]], [0.9, ramp[2]], [1, ramp[1]]];
  return rounded(area, radius, { fill: linear(glass) });
}

/** The empty channel of a gauge, edged just outside the box. */
export function trough(area, radius = 2) {
  return (
    rounded(inset(area, -1), radius + 1, { fill: linear([RAMP.bronze[2], RAMP.bronze[1]]) }) +
    rounded(area, radius, { fill: linear(['#040308', '#1e1a2a']) })
  );
}

/** A dark strip in a thin metal border, for a number or a name. */
export function field(area, radius = 8, ramp = RAMP.bronze) {
  const fill = linear(['#0a0811', '#211c30']);
  return rounded(inset(area, 1), radius - 1, { fill }) + rim(area, radius, 3.6, ramp);
}

/** A square socket for an icon, with capped corners. */
export function slot(area, ramp = RAMP.bronze, border = 5) {
  const fill = linear(ramp.slice(0, 3));
  const cap = path('M.5.5H15L11 4.5H4.5V11L.5 15Z', { ...stroke(INK, 1), fill });
  return join(
    rounded(inset(area, 1), 4, { fill: radial(['#2a243c', '#100d19'], { r: 0.7 }) }),
    innerShadow(inset(area, border), 2, 8, 0.6),
    rim(area, 4, border, ramp),
    inCorners(area, border / 5, cap),
  );
}

/** An empty round setting for a portrait, with a shadowy glyph waiting in it. */
export function portraitRing(x, y, radius, name = 'visored-helm') {
  const ghost = glyph(name, x, y, radius * 1.15, { fill: '#0b0913', opacity: 0.55 });
  return medal(x, y, radius, RAMP.slate, ghost);
}

/** A border of gold light around the box, reaching `reach` pixels outward. */
export function aura(area, radius, reach) {
  const line = (out, style) => rounded(inset(area, -out), radius + out, style);
  const fade = (step) => 0.95 * (1 - step / reach) ** 1.4;
  return join(
    times(reach, (step) => line(step + 0.5, stroke('#ffbe3c', 1.1, { strokeOpacity: fade(step) }))),
    line(0, stroke('#ffd75e', 4)),
    line(0, stroke('#fffbe0', 1.6)),
  );
}

/** Rays that fan out from (x, y) and fade at `radius`. */
export function starburst(x, y, radius, colour, count = 16) {
  const fromCentre = { gradientUnits: 'userSpaceOnUse', cx: 0, cy: 0, r: radius };
  const fill = radial([[0, '#fffbe0', 1], [0.6, colour, 0.9], [1, colour, 0]], fromCentre);
  const ray = (index) => {
    const length = radius * (index % 2 ? 0.86 : 1.1);
    const transform = `rotate(${(360 * index) / count})`;
    const kite = [[0, 0], [-radius / 11, length / 2], [0, length], [radius / 11, length / 2]];
    return polygon(kite, { fill, transform });
  };
  return halo(x, y, radius, colour, 0.9) + move(x, y, times(count, ray));
}

export function coin(x, y, radius) {
  const [lit, bright, mid, dark] = RAMP.gold;
  const star = times(10, (index) => {
    const [angle, reach] = [(index * Math.PI) / 5, index % 2 ? 3.2 : 7.2];
    return [reach * Math.sin(angle), -reach * Math.cos(angle)];
  });
  return group(
    { transform: `translate(${x} ${y}) scale(${radius / 15})` },
    circle(0, 0, 14.3, { ...stroke('#3d2208', 1.4), fill: linear([lit, '#ffd040', mid]) }),
    circle(0, 0, 10.2, { ...stroke(linear([dark, lit]), 1.2), fill: linear([mid, '#f7c438']) }),
    polygon(star, { ...stroke(dark, 0.6), fill: linear([lit, bright]) }),
    sparkle(-7, -8, 5),
  );
}

const FACETS = [
  ['M-8-11L-15-3H-6Z', '#9fe8ff'],
  ['M-8-11L-6-3L0-11Z', '#f2feff'],
  ['M0-11L-6-3H6Z', '#b8f0ff'],
  ['M0-11L6-3L8-11Z', '#7fd6ff'],
  ['M8-11L6-3H15Z', '#46aef2'],
  ['M-15-3L0 13L-6-3Z', '#3aa4f0'],
  ['M-6-3L0 13L6-3Z', '#70d2ff'],
  ['M6-3L0 13L15-3Z', '#1c66c8'],
];

export function diamond(x, y, radius) {
  return group(
    { transform: `translate(${x} ${y}) scale(${radius / 16})` },
    path('M-8-11H8L15-3L0 13L-15-3Z', stroke('#0a1f4a', 2.2)),
    FACETS.map(([d, fill]) => path(d, { ...stroke(fill, 0.3), fill })),
    sparkle(-7, -7, 6),
  );
}

/** A tilted, worn rubber stamp in red ink. */
export function stamp(words, x, y, width, height, tilt) {
  const red = '#ff4638';
  const area = box(-width / 2, -height / 2, width, height);
  const worn = filter(
    0.1,
    el('feTurbulence', { type: 'fractalNoise', baseFrequency: 0.45, numOctaves: 2, seed: 4 }),
    el('feColorMatrix', { values: '0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 -6 0 0 0 4.7' }),
    el('feComposite', { in: 'SourceGraphic', operator: 'in' }),
  );
  const size = Math.round(height * 0.66);
  const style = { font: SERIF, weight: 700, spacing: 3, ...stroke(red, size / 30), fill: red };
  return group(
    { transform: `translate(${x} ${y}) rotate(${tilt})` },
    rounded(area, height / 8, { fill: '#1c0608', opacity: 0.85 }),
    group(
      { filter: worn },
      rounded(area, height / 8, stroke(red, height / 14)),
      height > 40 && rounded(inset(area, 5), 4, stroke(red, 1)),
      text(words, 0, 0, size, style),
    ),
  );
}

/** A round enamel button with `content` on it and a gleam over its upper half. */
export function roundButton(x, y, radius, ramp, content) {
  const gleam = ellipse(x, y - radius * 0.5, radius * 0.75, radius * 0.5, {
    fill: linear(['#ffffff50', '#ffffff00']),
    clipPath: clip(circle(x, y, radius)),
  });
  const cast = circle(x, y + 1.5, radius, { fill: '#000', opacity: 0.5 });
  return cast + medal(x, y, radius, ramp, gleam) + content;
}

/** A bold ivory sign made of strokes, such as a plus or a cross. */
export function sign(d, thickness) {
  const line = (paint, width) => path(d, stroke(paint, width, { strokeLinecap: 'round' }));
  return line(INK, thickness + 2.4) + line('#fff1c8', thickness);
}
