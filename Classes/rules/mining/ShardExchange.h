#pragma once

#include <string>

#include "rules/mining/Ore.h"

/// Trading crystal shards, in lots of ten of one colour, for potions, scrolls, coins and stones.
namespace shardExchange {

inline constexpr int kLotSize = 10;

/// How many whole lots of a colour the character has.
int lots(const Roles& role, ShardColour colour);
/// The question that names what `trade` would take and give.
std::string question(const Roles& role, ShardColour colour);
/// Trades every whole lot of a colour, whatever room the bag has.
void trade(Roles& role, ShardColour colour);

}  // namespace shardExchange
