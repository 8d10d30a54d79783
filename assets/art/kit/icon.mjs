// Item and skill icons: a glyph modelled in several materials, standing in coloured mist.
//
// Icons are laid out on a square of 100 units, and so is the glyph that the trims divide up.

import { glyph } from './glyph.mjs';
import { INK, RAMP } from './palette.mjs';
import {
  blur, circle, clip, el, ellipse, filter, grain, group, halo, join, linear, path, polygon, radial,
  random, rect, sparkle, stroke, times,
} from './svg.mjs';

const polished = (ramp) => ({ ramp, shine: 0.95, rough: 0.05 });
const matte = (ramp, rough = 0.16) => ({ ramp, shine: 0.22, rough });
const radiant = (ramp) => ({ ramp, shine: 0.6, rough: 0.04, radiant: true });

export const MATERIAL = {
  steel: polished(['#f4f8ff', '#b9c6dc', '#7482a2', '#39425c']),
  iron: polished(['#c4c6cc', '#8a8d98', '#575a68', '#2c2e3a']),
  obsidian: polished(['#9c94b8', '#5e567c', '#38324e', '#1c1828']),
  gold: polished(RAMP.gold),
  copper: polished(['#ffd2a8', '#e08a50', '#a4502a', '#562416']),
  jade: polished(['#dcffe8', '#72d6a4', '#2c946e', '#124a3e']),
  azure: polished(['#c8f0ff', '#58a8e8', '#2a62b4', '#16306a']),
  crimson: polished(['#ffa898', '#e0443e', '#9a1a2a', '#4d0e18']),
  wood: matte(['#d2a06a', '#9c6a3c', '#6a4224', '#3a2214']),
  leather: matte(['#d69a62', '#a8663a', '#744024', '#402014']),
  linen: matte(['#f4e6c4', '#cfb88c', '#9a8058', '#584630']),
  bone: matte(['#fffbea', '#e6dab8', '#ae9c78', '#5e5040'], 0.1),
  fur: matte(['#ffffff', '#d4d8e2', '#969cb2', '#545a72'], 0.26),
  stone: matte(['#d0cabc', '#9a9488', '#68645e', '#383634'], 0.3),
  moss: matte(['#c4e486', '#74a848', '#40702e', '#1e3c1c']),
  scarlet: matte(['#f08068', '#c03a32', '#841e24', '#460e16']),
  indigo: matte(['#94a8ec', '#5468b8', '#343e84', '#1a1e48']),
  fire: radiant(['#fffbd0', '#ffc83c', '#ff6a1a', '#b01e10']),
  blood: radiant(['#ffc4b0', '#ff4a40', '#c0142c', '#600a1c']),
  amber: radiant(['#fff0c0', '#ffab3a', '#e06a14', '#80300c']),
  sun: radiant(['#ffffff', '#fff08a', '#f4c02c', '#a86c10']),
  leaf: radiant(['#f0ffc8', '#8cec5c', '#2ea844', '#125a2c']),
  ghost: radiant(['#f0fff8', '#78f4d8', '#1cb4ac', '#0c5c68']),
  ice: radiant(['#ffffff', '#b4ecff', '#58b0f0', '#2858b0']),
  sea: radiant(['#d0e8ff', '#58a0ff', '#2450dc', '#162478']),
  arcane: radiant(['#fce8ff', '#d080ff', '#8838dc', '#42167c']),
};

/** The air behind an icon: its light, its mist and its depths. */
export const AIR = {
  meadow: ['#d8e890', '#4c6e30', '#101c10'],
  ember: ['#ffb050', '#8c2c12', '#1e0806'],
  earth: ['#e8bc78', '#64462a', '#16100c'],
  grave: ['#a0e8c8', '#34564e', '#0a1414'],
  night: ['#b4c4ff', '#363e80', '#0a0c22'],
  void: ['#d090ff', '#52247e', '#0e061c'],
  frost: ['#c0f0ff', '#28628e', '#08162a'],
  forge: ['#ff8a48', '#6a3230', '#120a0e'],
  grotto: ['#a8ecd8', '#2a6462', '#081618'],
  forest: ['#9cf088', '#1e5e3c', '#06140e'],
  storm: ['#ffeaa0', '#585084', '#100e20'],
  blood: ['#ff7868', '#781828', '#18060c'],
  dawn: ['#fff0b0', '#a4641e', '#24100a'],
  ocean: ['#80d8ff', '#1a48a0', '#060e2a'],
};

// Trims: the parts of a glyph that are made of another material.
const trim = (material, shape) => ({ material, shape });
export const band = (material, from, to) => trim(material, rect(0, from, 100, to - from));
export const disc = (material, x, y, radius) => trim(material, circle(x, y, radius));
export const lowerLeft = (material, reach) =>
  trim(material, polygon([0, 100 - reach, reach, 100, 0, 100]));
export const upperLeft = (material, reach) => trim(material, polygon([0, 0, reach, 0, 0, reach]));
export const diagonal = (material, reach) =>
  trim(material, polygon([-reach, 100, reach, 100, 100 + reach, 0, 100 - reach, 0]));
/** A glowing stone set on top of the glyph. */
export const gem = (material, x, y, radius) => ({ material, stone: [x, y, radius] });

/** Rounds a flat shape off and lights it from the upper left, with `rim` on its far edges. */
function relief(shine, rim) {
  const lamp = (elevation) => el('feDistantLight', { azimuth: 235, elevation });
  const mix = (a, b, weights, result) =>
    el('feComposite', { in: a, in2: b, operator: 'arithmetic', ...weights, result });
  const surface = { in: 'height', surfaceScale: 11 };
  return filter(
    0.1,
    el('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: 1, result: 'edge' }),
    el('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: 4.5, result: 'bulk' }),
    mix('edge', 'bulk', { k2: 0.28, k3: 0.72 }, 'height'),
    el('feDiffuseLighting', { ...surface, result: 'matte' }, lamp(48)),
    mix('matte', 'SourceGraphic', { k1: 1.08, k3: 0.26 }, 'shaded'),
    el('feSpecularLighting', { ...surface, specularExponent: 26, result: 'gloss' }, lamp(32)),
    mix('gloss', 'shaded', { k2: shine * 0.8, k3: 1 }, 'lit'),
    el('feOffset', { in: 'edge', dx: -1.2, dy: -0.9, result: 'inner' }),
    el('feFlood', { floodColor: rim }),
    el('feComposite', { in2: 'inner', operator: 'out', result: 'rim' }),
    mix('rim', 'lit', { k2: 0.5, k3: 1 }),
    el('feComposite', { in2: 'SourceAlpha', operator: 'in' }),
  );
}

function coat(name, materialName, rim) {
  const { ramp, shine, rough, radiant: glows } = MATERIAL[materialName];
  const [lit, bright, mid, dark] = ramp;
  const slant = { x1: 0.2, x2: 0.8 };
  const folds = [[0, lit], [0.3, bright], [0.52, mid], [0.6, bright], [0.85, mid], [1, dark]];
  const fill = glows
    ? radial([lit, bright, bright, mid], { cx: 0.46, cy: 0.42, r: 0.62 })
    : linear(shine > 0.5 ? folds : [lit, bright, bright, mid], slant);
  const flat = group({ filter: grain(rough, 0.22, 3) }, glyph(name, 50, 50, 100, { fill }));
  return group({ filter: relief(shine, rim) }, flat);
}

function cabochon(materialName, [x, y, radius]) {
  const { ramp } = MATERIAL[materialName];
  const depth = radial(ramp, { cx: 0.58, cy: 0.68, r: 0.7 });
  const setting = linear(RAMP.gold);
  return join(
    halo(x, y, radius * 2.6, ramp[1], 0.65),
    circle(x, y, radius + 1.3, { ...stroke(INK, 0.9), fill: setting }),
    circle(x, y, radius, { ...stroke(ramp[3], 0.7), fill: depth }),
    ellipse(x - radius * 0.3, y - radius * 0.42, radius * 0.38, radius * 0.26, {
      fill: '#fff',
      opacity: 0.9,
    }),
  );
}

/** The glyph `name` made of `material` and its trims, `size` wide and centred on (x, y). */
export function model([name, material, ...trims], [light], { x = 50, y = 50, size = 82 } = {}) {
  const { ramp, radiant: glows } = MATERIAL[material];
  const outline = (colour, width) =>
    glyph(name, 50, 50, 100, stroke(colour, width, { fill: colour }));
  const aura = glows ? ramp[2] : light;
  return group(
    { transform: `translate(${x - size / 2} ${y - size / 2}) scale(${size / 100})` },
    group({ filter: blur(5), opacity: glows ? 0.6 : 0.32 }, outline(aura, 34)),
    !glows && group({ filter: blur(2), transform: 'translate(2 4)' }, outline('#000a', 14)),
    outline(INK, 19),
    glows && outline(`${ramp[3]}b0`, 12),
    coat(name, material, light),
    trims.map((part) =>
      part.stone
        ? cabochon(part.material, part.stone)
        : group({ clipPath: clip(part.shape) }, coat(name, part.material, light)),
    ),
  );
}

/** Mist with a pool of light in it; `rays` is how many shafts fan out from the centre. */
export function backdrop([light, mist, depths], seed, rays = 0) {
  const next = random(seed);
  const air = radial([mist, `${mist}80`, `${mist}10`], { cx: 0.44, cy: 0.4, r: 0.74 });
  const fade = radial([[0, light, 0.55], [1, light, 0]], {
    gradientUnits: 'userSpaceOnUse', cx: 0, cy: 0, r: 68,
  });
  const shaft = (index) => {
    const [angle, width] = [((index + next(0, 0.7)) * 360) / rays, next(2, 8)];
    const transform = `translate(50 48) rotate(${angle})`;
    return path(`M0 0L80 ${-width}V${width}Z`, { fill: fade, transform });
  };
  return join(
    rect(0, 0, 100, 100, { fill: depths }),
    rect(0, 0, 100, 100, { fill: air, filter: grain(0.2, 0.035, 3, seed) }),
    halo(46, 44, 46, light, 0.22),
    times(rays, shaft),
    rect(0, 0, 100, 100, { fill: radial([[0.55, '#000', 0], [1, '#000', 0.7]], { r: 0.74 }) }),
  );
}

/** Drifting specks and `glints` stars, kept out of the lower right, where counts are written. */
export function motes([light], seed, specks, glints) {
  const next = random(seed + 500);
  function spot(near, far) {
    const [angle, distance] = [next(0.55, 1.95) * Math.PI, next(near, far)];
    return [50 + Math.cos(angle) * distance, 50 + Math.sin(angle) * distance];
  }
  const speck = ([x, y]) =>
    halo(x, y, 3, light, 0.5) + circle(x, y, next(0.3, 0.8), { fill: light });
  const glint = ([x, y]) => halo(x, y, 7, light, 0.7) + sparkle(x, y, next(4, 7));
  return join(times(specks, () => speck(spot(32, 48))), times(glints, () => glint(spot(28, 40))));
}

/** A square picture of `size` pixels whose `draw` works in the icons' 100 units. */
export function icon(file, size, draw) {
  const scaled = () => group({ transform: `scale(${size / 100})` }, draw());
  return { file, width: size, height: size, draw: scaled };
}
