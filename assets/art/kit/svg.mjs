// SVG building blocks: elements, paints, filters and seeded randomness.
//
// Paints, filters and clips return a "url(#id)" reference and remember their definition, which
// svgDocument() adds to each picture that uses it; a picture never writes <defs> itself.

const idsByMarkup = new Map();
const definitions = new Map();

/** One element. camelCase attributes of presentation (strokeWidth) become hyphenated. */
export function el(tag, attributes = {}, ...children) {
  const hyphenate = (name) =>
    /^(stroke|fill|font|text|letter|clip|stop|flood|paint|color)[A-Z]/.test(name)
      ? name.replace(/[A-Z]/g, (letter) => `-${letter.toLowerCase()}`)
      : name;
  const list = Object.entries(attributes)
    .filter(([, value]) => value !== undefined)
    .map(([name, value]) => ` ${hyphenate(name)}="${value}"`);
  return `<${tag}${list.join('')}>${join(children)}</${tag}>`;
}

/** Joins markup, however deeply nested in arrays, skipping false and empty entries. */
export const join = (...parts) => parts.flat(Infinity).filter(Boolean).join('');
export const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

export const group = (attributes, ...children) => el('g', attributes, children);
export const move = (x, y, ...children) => group({ transform: `translate(${x} ${y})` }, children);
export const rect = (x, y, width, height, style) => el('rect', { x, y, width, height, ...style });
export const circle = (cx, cy, r, style) => el('circle', { cx, cy, r, ...style });
export const ellipse = (cx, cy, rx, ry, style) => el('ellipse', { cx, cy, rx, ry, ...style });
export const path = (d, style) => el('path', { d, ...style });
export const polygon = (points, style) => el('polygon', { points: points.join(' '), ...style });

/** The style of an unfilled line. */
export function stroke(paint, strokeWidth, style) {
  return { fill: 'none', stroke: paint, strokeWidth, strokeLinejoin: 'round', ...style };
}

/** Remembers a gradient, filter, mask or clip and returns the reference to it. */
export function define(tag, attributes, ...children) {
  const markup = el(tag, attributes, children);
  if (!idsByMarkup.has(markup)) {
    const id = `kit${idsByMarkup.size}`;
    idsByMarkup.set(markup, id);
    definitions.set(id, el(tag, { id, ...attributes }, children));
  }
  return `url(#${idsByMarkup.get(markup)})`;
}

export function svgDocument(width, height, body, scale = 1) {
  const used = new Set();
  function collect(markup) {
    for (const [, id] of markup.matchAll(/url\(#(kit\d+)\)/g)) {
      if (used.has(id)) continue;
      used.add(id);
      collect(definitions.get(id));
    }
  }
  const markup = join(body);
  collect(markup);
  const root = {
    xmlns: 'http://www.w3.org/2000/svg',
    width: width * scale,
    height: height * scale,
    viewBox: `0 0 ${width} ${height}`,
  };
  return el('svg', root, el('defs', {}, [...used].map((id) => definitions.get(id))), markup);
}

/** A stop is a colour (evenly spaced; "#rrggbbaa" works) or [offset, colour, opacity]. */
function stops(list) {
  return list.map((stop, index) => {
    const even = index / (list.length - 1);
    const [offset, stopColor, stopOpacity] = Array.isArray(stop) ? stop : [even, stop];
    return el('stop', { offset, stopColor, stopOpacity });
  });
}

/** A gradient over the shape's box, top to bottom unless x1, y1, x2, y2 say otherwise. */
export const linear = (list, line) =>
  define('linearGradient', { x1: 0, y1: 0, x2: 0, y2: 1, ...line }, stops(list));
export const across = (list) => linear(list, { x2: 1, y2: 0 });
export const radial = (list, disc = {}) => define('radialGradient', disc, stops(list));
export const clip = (...shapes) => define('clipPath', {}, shapes);

/** A filter whose region exceeds the shape's box by `margin` of its size on each side. */
export function filter(margin, ...primitives) {
  const size = 1 + 2 * margin;
  const region = { x: -margin, y: -margin, width: size, height: size };
  return define('filter', { ...region, colorInterpolationFilters: 'sRGB' }, primitives);
}

export const blur = (radius, margin = 0.5) =>
  filter(margin, el('feGaussianBlur', { stdDeviation: radius }));

export function shadow(radius = 2, dy = 2, floodColor = '#000', floodOpacity = 0.7) {
  const drop = { dx: 0, dy, stdDeviation: radius, floodColor, floodOpacity };
  return filter(0.4, el('feDropShadow', drop));
}

export const glow = (colour, radius = 4, opacity = 1) => shadow(radius, 0, colour, opacity);

/** Lights a shape's upper-left edges and shades its lower-right ones, `depth` pixels deep. */
export function bevel(depth = 1, light = 0.7, shade = 0.55) {
  const edge = (offset, floodColor, floodOpacity, result) => [
    el('feOffset', { in: 'SourceAlpha', dx: offset * 0.6, dy: offset }),
    el('feGaussianBlur', { stdDeviation: depth * 0.45, result: 'moved' }),
    el('feFlood', { floodColor, floodOpacity }),
    el('feComposite', { in2: 'moved', operator: 'out', result }),
  ];
  return filter(
    0.1,
    edge(depth, '#fffbe8', light, 'lit'),
    edge(-depth, '#1a0800', shade, 'shaded'),
    el('feComposite', { in: 'shaded', in2: 'SourceGraphic', operator: 'atop', result: 'body' }),
    el('feComposite', { in: 'lit', in2: 'body', operator: 'atop' }),
  );
}

/** Mottles a shape's brightness with noise; `frequency` may be "x y" for streaks. */
export function grain(strength = 0.15, frequency = 0.6, numOctaves = 2, seed = 1) {
  const row = `${2 * strength} 0 0 0 ${0.5 - strength}`;
  return filter(
    0,
    el('feTurbulence', { type: 'fractalNoise', baseFrequency: frequency, numOctaves, seed }),
    el('feColorMatrix', { values: `${row} ${row} ${row} 0 0 0 0 1` }),
    el('feBlend', { in2: 'SourceGraphic', mode: 'hard-light' }),
    el('feComposite', { in2: 'SourceAlpha', operator: 'in' }),
  );
}

/** Scales saturation and brightness: tone(0, 0.8) greys a picture out. */
export function tone(saturation, brightness = 1) {
  const gain = ['R', 'G', 'B'].map((c) => el(`feFunc${c}`, { type: 'linear', slope: brightness }));
  const saturate = el('feColorMatrix', { type: 'saturate', values: saturation });
  return filter(0.2, saturate, el('feComponentTransfer', {}, gain));
}

/** A soft pool of light. */
export function halo(x, y, radius, colour, opacity = 1) {
  const falloff = [[0, colour, 1], [0.35, colour, 0.5], [0.7, colour, 0.12], [1, colour, 0]];
  return circle(x, y, radius, { fill: radial(falloff), opacity });
}

/** A four-pointed glint. */
export function sparkle(x, y, radius, fill = '#fff') {
  const r = radius;
  return move(x, y, path(`M0 ${-r}Q0 0 ${r} 0Q0 0 0 ${r}Q0 0 ${-r} 0Q0 0 0 ${-r}Z`, { fill }));
}

/** A repeatable source of numbers: next() is in [0, 1) and next(low, high) in [low, high). */
export function random(seed) {
  let state = Math.imul(seed + 1, 0x9e3779b1);
  return (low = 0, high = 1) => {
    state = (Math.imul(state, 1664525) + 1013904223) | 0;
    const mixed = Math.imul(state ^ (state >>> 15), 0x85ebca6b);
    return low + (((mixed ^ (mixed >>> 13)) >>> 0) / 2 ** 32) * (high - low);
  };
}
