// Lays pictures out in the game's own coordinates, which run upward from the lower-left corner,
// so that a well here and the label that the game puts in it are written with the same numbers.

import { box } from './surfaces.mjs';
import { join } from './svg.mjs';

/**
 * A picture whose draw(at) is handed converters to SVG's coordinates:
 * `all` is the whole picture's box, `point(x, y)` a point, `span(left, right, bottom, top)` a box
 * by its edges and `around(x, y, width, height)` a box by its centre.
 *
 * `marks` names boxes of the picture by their edges, [left, right, bottom, top], or lists of such
 * boxes: a well that the game fills, or lettering that its labels must keep clear of. The build
 * writes them down, so that the tests can hold the screens' layout against the painting.
 */
export function picture(file, width, height, draw, marks = {}) {
  const at = {
    all: box(0, 0, width, height),
    point: (x, y) => [x, height - y],
    span: (left, right, bottom, top) => box(left, height - top, right - left, top - bottom),
    around: (x, y, w, h) => box(x - w / 2, height - y - h / 2, w, h),
  };
  return { file, width, height, marks: boxesOf(marks), draw: () => join(draw(at)) };
}

/** The marks with a list of boxes for every name. */
function boxesOf(marks) {
  const listed = Object.entries(marks).map(([name, boxes]) =>
    [name, typeof boxes[0] === 'number' ? [boxes] : boxes]);
  return Object.fromEntries(listed);
}
