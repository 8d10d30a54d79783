// Skill icons, in the order of the icon numbers of jineng.txt, from 1.

import {
  AIR, backdrop, band, diagonal, disc, gem, icon, lowerLeft, model, motes, upperLeft,
} from '../kit/icon.mjs';
import { circle, glow, group, join, path, radial, stroke, times } from '../kit/index.mjs';

/** The sweep of a blow, behind the figure. */
function slash([light]) {
  const fill = radial(['#fff', light, `${light}00`], { cx: 0.8, cy: 0.8, r: 0.85 });
  return path('M90 4C106 58 62 104 6 90C54 88 90 56 90 4Z', { fill, filter: glow(light, 3) });
}

/** The circle of a spell or a blessing. */
function sigil([light]) {
  const tick = (index) =>
    path(index % 3 ? 'M50 6v3' : 'M50 4.5l2 3l-2 3l-2-3Z', {
      ...stroke(light, 0.9),
      transform: `rotate(${index * 10} 50 50)`,
    });
  return group(
    { opacity: 0.5, filter: glow(light, 1.5) },
    circle(50, 50, 46, stroke(light, 1.1)),
    circle(50, 50, 39, stroke(light, 0.7)),
    times(36, tick),
  );
}

/** A shock spreading from the centre. */
function shock([light]) {
  const wave = (index) =>
    circle(50, 52, 30 + index * 11, stroke(light, 3 - index, { opacity: 0.55 - index * 0.13 }));
  return group({ filter: glow(light, 2) }, times(3, wave));
}

const THREE_METEORS = [
  { x: 68, y: 27, size: 50 }, { x: 25, y: 66, size: 46 }, { x: 58, y: 60, size: 74 },
];

/** Air, flourish, design, and where the design stands if not once in the middle. */
const SKILLS = [
  [AIR.ember, slash, ['sword-wound', 'amber', diagonal('steel', 15), lowerLeft('gold', 66)]],
  [AIR.blood, slash, ['bloody-sword', 'steel', upperLeft('gold', 58), band('blood', 60, 100)]],
  [AIR.storm, shock, ['spinning-sword', 'steel', upperLeft('gold', 60)]],
  [AIR.earth, shock, ['hammer-drop', 'iron', band('amber', 0, 40), lowerLeft('wood', 74)]],
  [AIR.ember, sigil, ['burning-meteor', 'fire']],
  [AIR.frost, sigil, ['ice-bolt', 'ice']],
  [AIR.night, sigil, ['lightning-tree', 'sun']],
  [AIR.void, sigil, ['fragmented-meteor', 'fire'], THREE_METEORS],
  [AIR.forest, sigil, ['sprout', 'leaf']],
  [AIR.ocean, sigil, ['meditation', 'ice']],
  [AIR.blood, sigil, ['thorny-vine', 'moss', disc('blood', 44, 50, 24)]],
  [AIR.dawn, sigil, ['angel-wings', 'sun']],
  [AIR.earth, sigil, ['rock-golem', 'stone', gem('amber', 50, 44, 5)]],
  [AIR.night, shock, ['shield-bash', 'steel', disc('gold', 86, 36, 23)]],
  [AIR.forest, sigil, ['spiked-shield', 'copper', gem('leaf', 50, 50, 6)]],
  [AIR.forge, shock, ['crossed-swords', 'steel', band('gold', 64, 100)]],
  [AIR.ember, shock, ['lion', 'gold']],
  [AIR.storm, shock, ['heart-organ', 'blood']],
  [AIR.dawn, shock, ['biceps', 'copper']],
  [AIR.void, sigil, ['magic-swirl', 'arcane', disc('ghost', 52, 52, 25)]],
  [AIR.meadow, slash, ['double-shot', 'wood', disc('sun', 74, 74, 34)]],
  [AIR.frost, sigil, ['eagle-head', 'fur', disc('gold', 92, 40, 21), gem('amber', 62, 27, 3.5)]],
  [AIR.void, slash, ['hooded-assassin', 'steel', disc('ghost', 84, 62, 13)]],
  [AIR.blood, slash, ['blade-bite', 'bone', band('steel', 55, 73)]],
];

export default SKILLS.map(([air, flourish, design, places = [{ size: 86 }]], index) =>
  icon(`jinengitem/${index + 1}.png`, 72, () =>
    join(
      backdrop(air, index, flourish === sigil ? 0 : 14),
      flourish(air),
      places.map((place) => model(design, air, place)),
      motes(air, index, 9, 1),
    ),
  ),
);
