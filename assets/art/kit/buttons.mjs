// Buttons and their states: N is normal, S pressed and D disabled.

import { lettering } from './lettering.mjs';
import { INK, RAMP } from './palette.mjs';
import {
  bevel, clip, ellipse, grain, group, join, linear, path, radial, rect, stroke, tone,
} from './svg.mjs';
import { jewel, metal } from './surfaces.mjs';

/**
 * One picture per letter of `states`, from the drawing of the normal state. "*" in `file` stands
 * for the letter. Pressing shrinks and darkens the drawing; disabling greys it.
 */
export function withStates(file, width, height, draw, states = 'NS') {
  const [x, y] = [width / 2, height / 2];
  const sunk = `translate(${x} ${y + 1}) scale(0.94) translate(${-x} ${-y})`;
  const looks = {
    N: {},
    S: { transform: sunk, filter: tone(1.15, 0.74) },
    D: { filter: tone(0, 0.85) },
  };
  return [...states].map((state) => ({
    file: file.replace('*', state),
    width,
    height,
    draw: () => group(looks[state], draw(state)),
  }));
}

/** The outline of a plate with clipped corners, `by` pixels inside a width x height picture. */
function plate(width, height, by) {
  const cut = Math.max(2, height * 0.2 - by * 0.58);
  const [left, top, right, bottom] = [by, by, width - by, height - 2 - by];
  return (
    `M${left + cut} ${top}H${right - cut}l${cut} ${cut}V${bottom - cut}l${-cut} ${cut}` +
    `H${left + cut}l${-cut} ${-cut}V${top + cut}Z`
  );
}

/** A gold-edged enamel button that fills a width x height picture. */
export function buttonFace(width, height, caption = '', ramp = RAMP.red) {
  const edge = height >= 60 ? 5.5 : 4.2;
  const outline = (by) => plate(width, height, by);
  const middle = height / 2 - 1;
  const size = Math.round(Math.min(height * 0.46 + 1, (width - 44) / caption.length + 4));
  const roomy = width - caption.length * size >= 70 && caption !== '';
  const underglow = radial([[0, ramp[0], 0.55], [1, ramp[0], 0]]);
  return join(
    path(outline(1), { fill: '#000', opacity: 0.55, transform: 'translate(0 3)' }),
    path(outline(1), { ...stroke(INK, 2), fill: INK }),
    path(outline(1.2), { fill: metal(), filter: bevel(1.2) }),
    path(outline(edge), { fill: linear(ramp.slice(1)), filter: grain(0.05, '0.03 0.5') }),
    group(
      { clipPath: clip(path(outline(edge))) },
      ellipse(width / 2, height, width * 0.46, height * 0.42, { fill: underglow }),
      rect(0, 0, width, middle, { fill: linear(['#ffffff48', '#ffffff08']) }),
      path(outline(edge), stroke('#000', 6, { strokeOpacity: 0.22 })),
    ),
    path(outline(edge), stroke(INK, 1.2)),
    path(outline(edge + 3), stroke(ramp[0], 0.8, { strokeOpacity: 0.45 })),
    roomy && [8, width - 8].map((x) => jewel(x, middle, 7.5, ramp)),
    caption && lettering(caption, width / 2, middle, size, { spacing: roomy ? size / 9 : 1 }),
  );
}

/** The pictures of a captioned button. */
export function button(file, width, height, caption, ramp = RAMP.red, states = 'NS') {
  return withStates(file, width, height, () => buttonFace(width, height, caption, ramp), states);
}
