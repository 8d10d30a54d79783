#pragma once

#include <string>
#include <vector>

#include "model/Roles.h"

/// What the copper, silver and gold chests hold.
namespace chest {

enum class PrizeKind { Coins, Item, Shards, Gear };

/// One payment of a chest, as it is announced.
struct Prize {
    PrizeKind kind;
    std::string text;
    int quality = 0;  ///< Of gear.
};

/// Draws the distinct rewards of a chest of tier 1 to 3 and pays them in the order drawn, whatever
/// room the bag has. A chest of any other tier is empty.
std::vector<Prize> open(Roles& role, int tier);

}  // namespace chest
