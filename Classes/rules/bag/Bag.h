#pragma once

#include <vector>

#include "model/Roles.h"
#include "rules/bag/Chest.h"

/// Listing, wearing, selling and using what the current character carries. An `item` is always an
/// entry of the character's bag.
namespace bag {

/// Which entries a list shows. 0 passes every kind.
struct Filter {
    int kind = 0;
    int damage = 0;
    bool bothPassesEither = false;  ///< Whether `DAMAGE_BOTH` counts as physical and as magic.
};

/// The entries that pass, in bag order.
std::vector<Equipment*> filtered(const Roles& role, Filter filter);

bool meetsLevel(const Roles& role, const Equipment& item);

/// Brings the worn bonuses, the attacks and the defences up to date.
void refreshStats(Roles& role);

/// Wears an item in place of the one of its kind; checking `meetsLevel` is up to the caller.
/// Refused while a battle runs.
bool equip(Roles& role, Equipment& item);
/// Refused while a battle runs.
bool unequip(Roles& role, Equipment& item);

/// Moves one attribute point, if there is one, to a base attribute such as `&Roles::iStamina`.
bool spendPoint(Roles& role, int Roles::*attribute);

/// Pays the price of the whole stack and destroys the entry. Refused for a worn item.
bool sell(Roles& role, Equipment& item);

/// Takes pieces off a stack, and destroys the entry when none is left.
void consume(Roles& role, Equipment& item, int pieces);

/// Uses up one piece of a potion, a chest or a bag expansion. Gives what a chest paid.
std::vector<chest::Prize> use(Roles& role, Equipment& item);

}  // namespace bag
