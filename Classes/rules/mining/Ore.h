#pragma once

#include <cstdint>

#include "model/Roles.h"

/// The kinds of ore. A damaged save can hold any other number; such an ore costs and gives nothing.
enum MineralType : int { MINERAL_GOLD, MINERAL_SILVER, MINERAL_COPPER };

/// Positions in `Roles::vecShuiJingNum`.
enum ShardColour {
    SHARD_RED,
    SHARD_ORANGE,
    SHARD_YELLOW,
    SHARD_GREEN,
    SHARD_CYAN,
    SHARD_BLUE,
    SHARD_PURPLE,
};

/// The character's twelve ores: what they cost to mine, what they yield and when they grow back.
/// An ore is named by its index, and times are Unix seconds of the device's clock.
namespace ore {

inline constexpr int kRegrowthSeconds = 300;

/// The crystal shards that one ore gave.
struct Yield {
    ShardColour colour = SHARD_RED;
    int count = 0;
};

/// Whether `kind` is gold, silver or copper. Logs an error when it is not.
bool checkKind(MineralType kind);
MineralType kindAt(const Roles& role, int index);
int staminaCost(MineralType kind);

/// What the countdown of an ore mined at `minedAt` shows: 0 in its last second, then negative.
std::int64_t secondsLeft(std::uint32_t minedAt, std::int64_t now);
bool isReady(std::uint32_t minedAt, std::int64_t now);

/// Takes the stamina for mining an ore. False, and nothing taken, when there is too little.
bool payStamina(Roles& role, int index);
/// Ends the mining of an ore: starts its regrowth and credits its shards. Draws the kind that will
/// grow back, the shards' colour and their number, in that order.
Yield harvest(Roles& role, int index, std::int64_t now);

}  // namespace ore
