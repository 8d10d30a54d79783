// Nature for the painted scenes: sky, mountains, trees, rocks, crystals and fire.

import {
  blur, circle, define, el, ellipse, filter, group, halo, join, linear, path, polygon, radial,
  random, rect, stroke, times,
} from './svg.mjs';

export const TAU = 2 * Math.PI;

/** The colour `share` of the way from one "#rrggbb" to another. */
export function mix(from, to, share) {
  const channel = (colour, at) => parseInt(colour.slice(at, at + 2), 16);
  const t = Math.max(0, Math.min(1, share));
  const blended = [1, 3, 5].map((at) => channel(from, at) * (1 - t) + channel(to, at) * t);
  return `#${blended.map((value) => Math.round(value).toString(16).padStart(2, '0')).join('')}`;
}

export const shape = (d, fill, opacity) => path(d, { fill, opacity });
export const line = (d, paint, width, opacity) =>
  path(d, stroke(paint, width, { strokeLinecap: 'round', opacity }));

/** A filled shape with the dark contour that sets figures and props off from the scenery. */
export const inked = (d, fill, width = 1.2) => path(d, stroke('#170d1c', width, { fill }));

/** Moves a drawing made around the origin to (x, y). */
export const place = (x, y, scale, ...children) =>
  group({ transform: `translate(${x} ${y}) scale(${scale})` }, children);
export const turn = (degrees, ...children) => group({ transform: `rotate(${degrees})` }, children);

/** A drawing together with its reflection in the line x = 0. */
export const mirrored = (...children) =>
  join(children, group({ transform: 'scale(-1 1)' }, children));

export const blend = (mode, ...children) => group({ style: `mix-blend-mode:${mode}` }, children);

/** Lamplight: brightens and tints what is beneath it without veiling the detail. */
export function lightPool(x, y, width, height, colour) {
  const fill = radial([1, 0.8, 0.45, 0.15, 0].map((share) => mix('#000000', colour, share * 0.8)));
  return blend('color-dodge', ellipse(x, y, width, height, { fill }))
    + blend('screen', haze(x, y, width, height, colour, 0.45));
}

/** A flattened halo: mist, a shadow on the ground or a glow on water. */
export const haze = (x, y, width, height, colour, opacity) =>
  place(x, y, `1 ${height / width}`, halo(0, 0, width, colour, opacity));

export const vignette = (width, height, opacity) =>
  rect(0, 0, width, height, {
    fill: radial([[0.55, '#070414', 0], [1, '#070414', opacity]], { r: 0.75 }),
  });

/** A filter that frays a shape's outline by up to `reach` pixels. */
export const frayed = (reach, baseFrequency, softness = 0.4) => filter(
  0.25,
  el('feTurbulence', { type: 'fractalNoise', baseFrequency, numOctaves: 4, result: 'noise' }),
  el('feDisplacementMap', {
    in: 'SourceGraphic', in2: 'noise', scale: reach, xChannelSelector: 'R', yChannelSelector: 'G',
  }),
  el('feGaussianBlur', { stdDeviation: softness }),
);

/** Shows the children only where `shapes`, painted white, are. */
export const masked = (shapes, ...children) =>
  group({ mask: define('mask', {}, shapes) }, children);

export function stars(seed, count, width, height) {
  const next = random(seed);
  return times(count, () => {
    const y = next() ** 1.5 * height;
    const style = { fill: '#fff4e0', opacity: next(0.3, 1) * (1 - y / height) };
    return circle(next(0, width), y, 0.5 + next() ** 4 * 1.3, style);
  });
}

/** Banks of cloud, [x, y, width] each, lit from below by a low sun. */
export function clouds(seed, banks, shade, lit) {
  const next = random(seed);
  const puffs = banks.flatMap(([x, y, width]) => times(9, () => {
    const along = next(-1, 1);
    const depth = (width / 17) * (1.25 - Math.abs(along));
    const fill = linear([[0.25, shade], [0.65, mix(shade, lit, 0.45)], [1, lit]]);
    const style = { fill, opacity: 0.75 };
    return ellipse(x + along * width * 0.42, y + next(-1, 1) * depth, width / 4, depth, style);
  }));
  return group({ filter: frayed(46, '0.011 0.045', 1.1) }, puffs);
}

/** Subdivides a line of [x, y] points, pushing each new point off it at random. */
export function jagged(points, next, roughness = 0.2, passes = 3) {
  if (passes === 0) return points;
  const finer = points.flatMap(([x, y], index) => {
    if (index === 0) return [[x, y]];
    const [fromX, fromY] = points[index - 1];
    const push = next(-roughness, roughness);
    return [[(x + fromX) / 2 + (y - fromY) * push, (y + fromY) / 2 - (x - fromX) * push], [x, y]];
  });
  return jagged(finer, next, roughness, passes - 1);
}

/** Peaks, [x, y, half width] each, whose slopes towards `sunX` are lit; they fade into `mist`. */
export function mountains(seed, peaks, foot, { lit, shade, mist, sunX }) {
  const next = random(seed);
  return peaks.map(([x, y, reach]) => {
    const side = x < sunX ? 1 : -1;
    const flank = (aside) => [[0, 0], [0.4, 0.5], [1, 1]].map(([out, down]) =>
      [x + aside * out, y + (foot - y) * down]);
    const slope = (share) => jagged(flank(share * reach), next, 0.15, 4);
    const [near, far] = [slope(side), slope(-side)];
    const span = { gradientUnits: 'userSpaceOnUse', y1: y, y2: foot };
    const [dark, bright] = [linear([shade, mist], span), linear([lit, mist], span)];
    const gullies = [3, 7, 11, 16].map((step) => {
      const [topX, topY] = near[step];
      const end = [topX + side * reach * next(0, 0.16), foot];
      const edge = (aside) => jagged([[topX, topY], [end[0] + aside, foot]], next, 0.2, 4);
      return polygon([...edge(0), ...edge(-side * reach * 0.13).reverse()],
        { fill: dark, opacity: 0.6 });
    });
    const spine = jagged(flank(side * reach * 0.1), next, 0.26, 3);
    return [
      polygon([...near, ...far.reverse()], { fill: dark }),
      polygon([...near, ...spine.reverse()], { fill: bright }),
      gullies,
    ];
  });
}

/** A fir standing on (x, y), with `lit` on the boughs of one side (1 right, -1 left). */
export function fir(x, y, height, dark, lit = dark, side = 1) {
  const next = random(Math.round(x * 7 + y));
  const tiers = Math.min(11, 4 + Math.floor(height / 24));
  const boughs = times(tiers, (index) => {
    const share = 1 - index / tiers;
    const [low, w] = [-100 + share * 90, 2 + share * 23 * next(0.85, 1.15)];
    const top = Math.max(-102, low - 190 / tiers);
    const flank = `M0 ${top}Q${w * 0.35} ${low - 5} ${w} ${low}l${-w * 0.34} -0.6l${w * 0.06} 3`;
    return [
      mirrored(shape(`${flank}l${-w * 0.36} -2L-0.4 ${low + 4}V${top}Z`, dark)),
      lit !== dark && shape(`${flank}Q${w * 0.15} ${low - 3} 0 ${top}Z`, lit),
    ];
  });
  const scale = height / 100;
  return place(x, y, `${scale * side} ${scale}`, rect(-1.8, -14, 3.6, 14, { fill: dark }), boughs);
}

/** A mound of leaves centred on (x, y): a bush, or the crown of a tree. */
export function foliage(x, y, radius, dark, lit) {
  const next = random(Math.round(x * 3 + y));
  return times(70, (index) => {
    const rise = index / 70;
    const [angle, out] = [next(0, TAU), Math.sqrt(next()) * radius * (1 - rise * 0.45)];
    const [dx, dy] = [Math.cos(angle) * out, Math.sin(angle) * out * 0.6 - rise * radius * 0.3];
    const size = radius * (0.3 - rise * 0.2);
    const fill = mix(dark, lit, rise * (0.55 - dy / radius));
    return ellipse(x + dx, y + dy, size, size * 0.72, { fill });
  });
}

export function tuft(x, y, height, colour) {
  const blades = 'M-5 0Q-5-4-9-7Q-4-6-2-2Q-2-7-3-11Q1-7 1-2Q3-7 7-9Q4-4 5 0Z';
  return place(x, y, height / 10, shape(blades, colour));
}

/** A faceted rock centred on (x, y), lit from the upper left. */
export function boulder(x, y, width, height, dark, lit, seed = Math.round(x * 5 + y)) {
  const next = random(seed);
  const sides = 8;
  const angles = times(sides, (index) => ((index + next(-0.3, 0.3)) / sides) * TAU);
  const outer = angles.map((angle) => {
    const out = next(0.88, 1.1);
    return [x + Math.cos(angle) * width * out, y + Math.min(0.75, Math.sin(angle) * out) * height];
  });
  const inner = outer.map(([px, py]) => {
    const share = next(0.45, 0.72);
    return [x - width * 0.08 + (px - x) * share, y - height * 0.14 + (py - y) * share];
  });
  const facets = angles.map((angle, index) => {
    const after = (index + 1) % sides;
    const fill = mix(dark, lit, 0.48 + 0.48 * Math.cos(angle + TAU / 16 - TAU * 0.68));
    const corners = [outer[index], outer[after], inner[after], inner[index]];
    return polygon(corners, stroke(fill, 0.5, { fill }));
  });
  const face = linear([mix(dark, lit, 0.62), mix(dark, lit, 0.3)], { x2: 0.5 });
  return join(
    polygon(outer, stroke(mix(dark, '#000000', 0.4), 2, { fill: dark })),
    facets,
    polygon(inner, { fill: face }),
  );
}

/** A six-sided crystal growing from (x, y), leaning by `lean` degrees. */
export function crystal(x, y, height, lean, [lit, bright, mid, dark]) {
  return place(x, y, height / 100, turn(
    lean,
    path('M-12 0L-19-72L0-100L19-72L12 0Z', stroke(mix(dark, '#000000', 0.5), 5, { fill: mid })),
    shape('M-12 0L-19-72L-7-66L-4 0Z', linear([lit, bright])),
    shape('M-4 0L-7-66L9-66L5 0Z', linear([bright, mid])),
    shape('M5 0L9-66L19-72L12 0Z', linear([mid, dark])),
    shape('M-19-72L0-100L-7-66Z', '#fff'),
    shape('M-7-66L0-100L9-66Z', lit),
    shape('M9-66L0-100L19-72Z', bright),
  ));
}

export const FIRE = ['#e8401a', '#ff9422', '#ffd84e', '#fffbe0'];

/** A fire rising from (x, y). Waves travel up its tongues, and repeat as `phase` passes 1. */
export function flame(x, y, height, phase = 0, colours = FIRE) {
  function tongue(root, tall, wide, offset) {
    const time = TAU * (phase + offset);
    const reach = tall * (0.88 + 0.12 * Math.sin(2 * time));
    const edge = (side) => times(17, (step) => {
      const up = step / 16;
      const sway = Math.sin(up * 6 - time) * 9 * up;
      const swell = Math.sin(Math.PI * (0.04 + 0.96 * up) ** 0.5) * (1 - up * 0.45);
      const ripple = 1 + 0.22 * up * Math.sin(up * 11 - 2 * time + side);
      return [root * (1 + 0.25 * Math.sin(up * 3)) + sway + side * wide * swell * ripple,
        -up * reach];
    });
    return [...edge(-1), ...edge(1).reverse()];
  }
  const tongues = [[-20, 62, 17, 0.3], [20, 70, 17, 0.62], [0, 100, 30, 0]];
  const layers = colours.map((fill, depth) => place(0, 0, 1 - depth * 0.21,
    tongues.map((each) => polygon(tongue(...each), { fill }))));
  return place(x, y, height / 100, group({ filter: blur(1.1, 0.2) }, layers));
}

/** Specks of light adrift in a box: fireflies, embers or dust. */
export function motes(seed, count, [left, top, width, height], colour, size = 1.4) {
  const next = random(seed);
  return times(count, () => {
    const [x, y, radius] = [left + next(0, width), top + next(0, height), size * next(0.5, 1)];
    return halo(x, y, radius * 5, colour, 0.5)
      + circle(x, y, radius, { fill: mix(colour, '#ffffff', 0.6) });
  });
}
