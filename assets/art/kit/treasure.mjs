// Precious and magical props that several pictures share.

import { RAMP } from './palette.mjs';
import { TAU, inked, line, place, shape, turn } from './scenery.mjs';
import { across, circle, ellipse, join, linear, polygon, random, stroke, times } from './svg.mjs';

const RUNES = [
  'M-2 4V-4L3-1L-2 1', 'M-3-4L3 4M3-4L-3 4', 'M0 4V-4M-3-1L0-4L3-1', 'M0-4L3 0L0 4L-3 0Z',
];

/** A ring of runes round a star, about the origin. It loops as `phase` passes 1. */
export function runeCircle(radius, colour, phase = 0, weight = radius / 40) {
  const pen = (share = 1) => stroke(colour, weight * share);
  const corner = (share, out) => [Math.sin(share * TAU) * out, -Math.cos(share * TAU) * out];
  const runeScale = radius / 62;
  return join(
    [1, 0.77, 0.36].map((out) => circle(0, 0, radius * out, pen(0.5 + out * 0.8))),
    turn(phase * 60, times(24, (index) => turn(index * 15, place(0, -radius * 0.885, runeScale,
      line(RUNES[index % RUNES.length], colour, (weight * 0.7) / runeScale))))),
    turn(-phase * 45, [0, 0.125].map((offset) =>
      polygon(times(4, (index) => corner(index / 4 + offset, radius * 0.77)), pen()))),
    turn(phase * 60, polygon(times(12, (index) =>
      corner(index / 12, radius * (index % 2 ? 0.16 : 0.34))), pen())),
  );
}

/** A heap of gold coins whose foot is centred on (x, y). */
export function coinHeap(x, y, reach, height) {
  const next = random(reach);
  const coins = times(Math.round((reach * height) / 11), () => {
    const up = next() ** 1.4;
    return [next(-1, 1) * reach * (1 - up), -up * height, next(-25, 25)];
  }).sort((a, b) => a[1] - b[1]);
  const minted = stroke(RAMP.gold[3], 0.6, { fill: linear(['#fff2a8', '#f5ac20']) });
  return place(x, y, 1,
    shape(`M${-reach} 0L0 ${-height}L${reach} 0Z`, RAMP.gold[2]),
    coins.map(([dx, dy, tilt]) => place(dx, dy, 1, turn(tilt, ellipse(0, 0, 4.6, 2.6, minted)))));
}

/** An open chest standing on (x, y), 76 wide before scaling; `contents` sit at y = -30. */
export function openChest(x, y, scale, contents, wood = ['#a8442c', '#4d1418']) {
  const gold = across(RAMP.gold.slice(0, 3));
  return place(x, y, scale,
    inked('M-35-30L-39-56Q-38-68-26-68H26Q38-68 39-56L35-30Z', gold, 1.6),
    shape('M-30-30L-33-55Q-33-62-25-62H25Q33-62 33-55L30-30Z', linear(['#24090f', wood[0]])),
    contents,
    inked('M-37-30H37L34 0H-34Z', linear(wood), 1.6),
    line('M-35-18H35M-34-9H34', wood[1], 1),
    inked('M-38-32H38V-26H-38ZM-37-26h8l1 26h-7ZM37-26h-8l-1 26h7Z', gold, 1),
    inked('M-7-28H7V-16L0-11L-7-16Z', gold, 1),
    circle(0, -21, 2, { fill: '#24090f' }));
}

/** A brilliant-cut stone centred on (x, y), `width` across. */
export function diamond(x, y, width, tilt = 0, [lit, bright, mid, dark] = RAMP.cyan) {
  const facets = [
    ['M-50-14L-28-40L-22-14Z', bright], ['M-28-40H0L-22-14Z', '#fff'], ['M0-40L22-14H-22Z', lit],
    ['M0-40H28L22-14Z', bright], ['M28-40L50-14H22Z', mid], ['M-50-14H-22L0 44Z', mid],
    ['M-22-14H22L0 44Z', linear([bright, lit])], ['M22-14H50L0 44Z', linear([mid, dark])],
  ];
  return place(x, y, width / 100, turn(
    tilt,
    polygon([[-50, -14], [-28, -40], [28, -40], [50, -14], [0, 44]],
      stroke('#0c1638', 220 / width, { fill: mid })),
    facets.map(([d, fill]) => shape(d, fill)),
    line('M-48-14H48M-22-14L0 42L22-14', '#fff', 1.5, 0.6),
  ));
}
