// Item icons, in the order of the icon numbers of equipment.txt, from 1.
//
// A design is [glyph, material, ...trims]. The qualities of one piece share an icon.

import {
  AIR, MATERIAL, backdrop, band, disc, gem, icon, lowerLeft, model, motes, upperLeft,
} from '../kit/icon.mjs';
import { halo, join, linear, polygon, stroke } from '../kit/index.mjs';

/** Each dungeon's physical and magic weapon, upper and lower body, and two jewels. */
const DUNGEON_GEAR = [
  [AIR.meadow, [
    ['gladius', 'iron', lowerLeft('wood', 62)],
    ['wizard-staff', 'wood', disc('moss', 70, 30, 21)],
    ['shirt', 'linen', band('leather', 82, 100)],
    ['trousers', 'linen', band('leather', 0, 17)],
    ['primitive-necklace', 'leather', band('bone', 62, 100)],
    ['globe-ring', 'copper', gem('ice', 50, 17, 12)],
  ]],
  [AIR.ember, [
    ['battered-axe', 'copper', lowerLeft('wood', 78)],
    ['orb-wand', 'wood', gem('fire', 69, 29, 22)],
    ['leather-armor', 'scarlet', band('leather', 66, 100)],
    ['leather-boot', 'leather', band('scarlet', 0, 40), band('fire', 86, 100)],
    ['fire-ring', 'stone', band('fire', 0, 44)],
    ['fire-gem', 'copper', disc('fire', 50, 52, 27)],
  ]],
  [AIR.earth, [
    ['flat-hammer', 'iron', lowerLeft('wood', 96)],
    ['lunar-wand', 'iron', lowerLeft('wood', 78), gem('amber', 72, 28, 11)],
    ['armor-vest', 'iron', band('leather', 78, 100), gem('amber', 50, 42, 4)],
    ['steeltoe-boots', 'leather', band('iron', 62, 100)],
    ['ring', 'gold'],
    ['gem-chain', 'iron', band('leaf', 62, 100)],
  ]],
  [AIR.grave, [
    ['bone-knife', 'bone', upperLeft('leather', 78)],
    ['skull-staff', 'bone', lowerLeft('wood', 62), disc('ghost', 60, 42, 22)],
    ['ribcage', 'bone', gem('ghost', 50, 44, 6)],
    ['greaves', 'iron', band('linen', 58, 100)],
    ['double-necklace', 'bone', gem('ghost', 50, 86, 6)],
    ['skull-ring', 'iron', disc('ghost', 50, 20, 21)],
  ]],
  [AIR.night, [
    ['broadsword', 'steel', lowerLeft('indigo', 76), gem('ice', 29, 71, 4.5)],
    ['secret-book', 'indigo', band('bone', 76, 100), gem('ice', 57, 41, 10)],
    ['cape', 'fur', band('indigo', 0, 30), gem('sea', 66, 24, 5)],
    ['cowboy-boot', 'indigo', band('steel', 0, 24)],
    ['power-ring', 'steel', disc('sea', 64, 38, 19)],
    ['emerald-necklace', 'steel', gem('ice', 50, 80, 11)],
  ]],
  [AIR.void, [
    ['scythe', 'obsidian', band('arcane', 0, 34)],
    ['crystal-ball', 'arcane', band('obsidian', 70, 100)],
    ['scale-mail', 'obsidian', gem('arcane', 50, 42, 6)],
    ['armored-pants', 'obsidian', band('arcane', 58, 76)],
    ['saber-tooth', 'bone', band('obsidian', 0, 22), band('obsidian', 80, 100)],
    ['gem-pendant', 'obsidian', gem('arcane', 50, 66, 15)],
  ]],
  [AIR.frost, [
    ['barbed-spear', 'ice', upperLeft('wood', 52)],
    ['crystal-wand', 'ice', lowerLeft('steel', 96)],
    ['fur-shirt', 'fur', band('leather', 70, 100)],
    ['fur-boot', 'leather', band('fur', 0, 28), band('iron', 84, 100)],
    ['frozen-ring', 'steel', band('ice', 66, 100)],
    ['gem-necklace', 'ice', band('steel', 0, 24)],
  ]],
  [AIR.forge, [
    ['battle-axe', 'obsidian', lowerLeft('copper', 58), gem('fire', 56, 44, 5)],
    ['crescent-staff', 'obsidian', gem('fire', 65, 64, 14)],
    ['breastplate', 'iron', band('copper', 62, 100), gem('fire', 50, 36, 5)],
    ['leg-armor', 'iron', band('fire', 0, 28)],
    ['power-ring', 'copper', disc('fire', 64, 38, 19)],
    ['gem-pendant', 'copper', gem('fire', 50, 66, 15)],
  ]],
  [AIR.grotto, [
    ['thor-hammer', 'stone', lowerLeft('jade', 92)],
    ['scroll-unfurled', 'stone', band('jade', 0, 24), band('jade', 76, 100)],
    ['lamellar', 'jade', band('gold', 0, 30)],
    ['metal-skirt', 'moss', band('copper', 0, 28)],
    ['ring', 'jade'],
    ['oyster-pearl', 'jade', gem('ice', 50, 55, 13)],
  ]],
  [AIR.forest, [
    ['high-shot', 'wood', disc('leaf', 88, 12, 24), lowerLeft('leaf', 44)],
    ['wizard-staff', 'wood', disc('ghost', 70, 30, 32)],
    ['chest-armor', 'wood', band('moss', 62, 100), gem('leaf', 50, 38, 6)],
    ['tabi-boot', 'moss', band('gold', 0, 18), band('wood', 84, 100)],
    ['tribal-pendant', 'bone', band('leather', 0, 36), gem('blood', 50, 52, 7)],
    ['globe-ring', 'gold', gem('amber', 50, 17, 13)],
  ]],
  [AIR.storm, [
    ['sharp-halberd', 'steel', lowerLeft('gold', 72), gem('sun', 42, 46, 5)],
    ['fairy-wand', 'sun', lowerLeft('indigo', 78)],
    ['shoulder-armor', 'gold', band('indigo', 70, 100), gem('sea', 50, 44, 6)],
    ['wingfoot', 'gold', upperLeft('fur', 86)],
    ['star-medal', 'gold', band('scarlet', 22, 48)],
    ['big-diamond-ring', 'gold', band('sea', 0, 29)],
  ]],
  [AIR.blood, [
    ['croc-sword', 'steel', upperLeft('crimson', 70), gem('blood', 29, 29, 4.5)],
    ['book-cover', 'scarlet', band('gold', 76, 100), disc('gold', 55, 32, 22)],
    ['cape-armor', 'obsidian', band('crimson', 60, 100), gem('blood', 50, 36, 6)],
    ['armor-cuisses', 'steel', band('crimson', 0, 34)],
    ['skull-signet', 'iron', disc('crimson', 50, 60, 30)],
    ['boss-key', 'gold', gem('sun', 50, 31, 8)],
  ]],
];

/** The red sets: lower body, jewel, upper body, physical and magic weapon. */
const LEGENDARY_GEAR = [
  [AIR.dawn, [
    ['boots', 'fur', band('gold', 66, 100)],
    ['heart-necklace', 'gold', band('amber', 58, 100)],
    ['abdominal-armor', 'steel', band('gold', 0, 48), gem('sun', 50, 44, 6)],
    ['broad-dagger', 'steel', upperLeft('gold', 76), gem('amber', 31, 31, 5)],
    ['orb-wand', 'gold', gem('sun', 69, 29, 22)],
  ]],
  [AIR.blood, [
    ['tabi-boot', 'obsidian', band('crimson', 0, 22), band('crimson', 84, 100)],
    ['intricate-necklace', 'steel', gem('blood', 50, 62, 11)],
    ['ninja-armor', 'obsidian', band('crimson', 50, 66)],
    ['bloody-sword', 'steel', upperLeft('gold', 58), band('blood', 56, 100)],
    ['lunar-wand', 'crimson', lowerLeft('obsidian', 78), gem('blood', 72, 28, 11)],
  ]],
  [AIR.ocean, [
    ['walking-boot', 'azure', band('fur', 76, 100)],
    ['pearl-necklace', 'fur', gem('sea', 50, 80, 14)],
    ['scale-mail', 'azure', band('gold', 72, 100), gem('ice', 50, 42, 6)],
    ['trident', 'ice', upperLeft('gold', 84)],
    ['crescent-staff', 'azure', gem('ice', 65, 64, 14)],
  ]],
  [AIR.grotto, [
    ['leg-armor', 'jade', band('gold', 0, 28), band('gold', 78, 100)],
    ['layered-armor', 'jade', gem('sun', 50, 40, 8)],
    ['heart-armor', 'jade', band('gold', 72, 100), gem('sun', 62, 36, 8)],
    ['war-axe', 'jade', lowerLeft('gold', 74)],
    ['bird-scepter', 'jade', band('gold', 70, 100), gem('sun', 50, 46, 8)],
  ]],
  [AIR.void, [
    ['metal-boot', 'gold', band('steel', 26, 68), gem('arcane', 30, 18, 5)],
    ['crenel-crown', 'gold', gem('arcane', 50, 52, 8)],
    ['cape-armor', 'gold', band('scarlet', 60, 100), gem('arcane', 50, 36, 7)],
    ['relic-blade', 'steel', lowerLeft('gold', 74), gem('arcane', 29, 71, 5)],
    ['winged-scepter', 'gold', gem('sun', 50, 18, 12)],
  ]],
];

const TASK_REWARDS = [
  ['plain-dagger', 'steel', upperLeft('gold', 72), gem('sea', 30, 30, 4.5)],
  ['robe', 'indigo', band('linen', 0, 26), gem('sun', 50, 33, 4)],
  ['boots', 'leather', band('steel', 66, 100)],
  ['medal', 'gold', band('indigo', 0, 56), gem('blood', 50, 77, 6)],
];

const SUPPLIES = [
  [AIR.ocean, ['tied-scroll', 'linen', disc('azure', 52, 52, 17), gem('sea', 50, 47, 7)]],
  [AIR.ember, ['scroll-unfurled', 'linen', band('scarlet', 76, 100), gem('fire', 48, 48, 10)]],
  [AIR.forest, ['potion-ball', 'fur', band('leaf', 44, 100), upperLeft('wood', 44)]],
  [AIR.ocean, ['standing-potion', 'fur', band('sea', 46, 100), band('wood', 0, 15)]],
  [AIR.void, ['health-potion', 'gold', disc('arcane', 50, 60, 29)]],
  [AIR.earth, ['locked-chest', 'copper', band('wood', 56, 100)]],
  [AIR.night, ['locked-chest', 'steel', band('indigo', 56, 100)]],
  [AIR.dawn, ['locked-chest', 'gold', band('crimson', 56, 100)]],
  [AIR.meadow, ['knapsack', 'leather', disc('gold', 50, 62, 13)]],
];

const SHARDS = [
  [AIR.blood, 'blood'], [AIR.ember, 'amber'], [AIR.dawn, 'sun'], [AIR.forest, 'leaf'],
  [AIR.grotto, 'ghost'], [AIR.ocean, 'sea'], [AIR.void, 'arcane'],
];

/** One faceted crystal whose foot is at (x, y). */
function crystal([lit, bright, mid, dark], x, y, scale, lean) {
  const transform = `translate(${x} ${y}) rotate(${lean}) scale(${scale})`;
  const facet = (points, ...colours) =>
    polygon(points, { ...stroke(lit, 0.5), strokeOpacity: 0.7, fill: linear(colours), transform });
  return join(
    polygon([0, 0, -12, -12, -15, -52, 0, -74, 15, -52, 12, -12], {
      ...stroke(dark, 3.5),
      transform,
    }),
    facet([0, 0, -12, -12, -15, -52, -6, -47], bright, mid),
    facet([0, 0, -6, -47, 7, -47], lit, bright, mid),
    facet([0, 0, 7, -47, 15, -52, 12, -12], mid, dark),
    facet([0, -74, -15, -52, -6, -47], lit, bright),
    facet([0, -74, -6, -47, 7, -47], '#fff', lit),
    facet([0, -74, 7, -47, 15, -52], bright, mid),
  );
}

function shards(material) {
  const { ramp } = MATERIAL[material];
  return join(
    halo(48, 50, 44, ramp[1], 0.6),
    crystal(ramp, 40, 84, 0.6, -34),
    crystal(ramp, 54, 84, 0.52, 42),
    crystal(ramp, 46, 87, 1.02, 6),
  );
}

/** How much light surrounds an item: the deeper it is found, the more. */
const splendour = (rays, specks, glints) => ({ rays, specks, glints });
const modelled = (air, design, light) => ({ air, subject: () => model(design, air), ...light });

const ITEMS = [
  ...DUNGEON_GEAR.flatMap(([air, designs], depth) => {
    const light = splendour(depth < 8 ? 0 : depth - 2, depth, Math.floor(depth / 5));
    return designs.map((design) => modelled(air, design, light));
  }),
  ...LEGENDARY_GEAR.flatMap(([air, designs]) =>
    designs.map((design) => modelled(air, design, splendour(18, 12, 3))),
  ),
  ...TASK_REWARDS.map((design) => modelled(AIR.dawn, design, splendour(8, 6, 1))),
  ...SUPPLIES.map(([air, design]) => modelled(air, design, splendour(0, 6, 1))),
  ...SHARDS.map(([air, material]) => ({
    air,
    subject: () => shards(material),
    ...splendour(0, 6, 2),
  })),
];

const itemIcon = (number, { air, subject, rays, specks, glints }, seed) =>
  icon(`equipitem/equip_${number}.png`, 92, () =>
    join(backdrop(air, seed, rays), subject(), motes(air, seed, specks, glints)),
  );

export default [
  // The empty row 0, which a damaged save can put in the bag.
  itemIcon(0, modelled(AIR.void, ['cardboard-box', 'leather'], splendour(0, 0, 0)), 0),
  ...ITEMS.map((item, index) => itemIcon(index + 1, item, index)),
];
