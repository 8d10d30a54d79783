/*
 * Handles mining a spot: its stamina price, its regrowth time and the shards it yields. Harvesting
 * stamps the time, rolls a new kind of ore for the spot and credits the shards of the old one. It
 * checks neither regrowth nor stamina itself; `isReady` and `payStamina` are separate steps for
 * the caller. Kinds index the table of veins directly, so they pass `checkKind` first.
 */
#include "rules/mining/Ore.h"

#include <array>

#include "engine/core/Log.h"
#include "model/Numbers.h"
#include "model/Random.h"
#include "model/UnixTime.h"

namespace ore {
namespace {

/// What sets one kind of ore apart.
struct Vein {
    int staminaCost;
    int fewestShards;
    ShardColour common, uncommon, rare;
    int rareRolls;  ///< Rolls below this give the rare colour.
};

// In the first row, rolls of 0 and 1 give purple, 2 to 5 blue and 6 upwards cyan. The order of
// rows must match the values of `MineralType`.
constexpr std::array<Vein, Roles::kOreKinds> kVeins{{
    {3, 2, SHARD_CYAN, SHARD_BLUE, SHARD_PURPLE, 2},
    {2, 1, SHARD_YELLOW, SHARD_GREEN, SHARD_CYAN, 3},
    {1, 0, SHARD_RED, SHARD_ORANGE, SHARD_YELLOW, 3},
}};

constexpr int kFirstCommonRoll = 6;
constexpr int kShardSpread = 3;

int roll() {
    return rng::scaled(10);
}

ShardColour getShuiJingType(MineralType kind) {
    const int rolled = roll();
    if (!checkKind(kind)) return SHARD_RED;
    const Vein& vein = kVeins[kind];
    if (rolled >= kFirstCommonRoll) return vein.common;
    return rolled < vein.rareRolls ? vein.rare : vein.uncommon;
}

int drawShardCount(MineralType kind) {
    // The spread adds 0 to 2 shards, so the first row yields 2 to 4, and the last may yield none.
    const int extra = roll() % kShardSpread;
    return checkKind(kind) ? kVeins[kind].fewestShards + extra : 0;
}

}  // namespace

bool checkKind(MineralType kind) {
    if (kind >= MINERAL_GOLD && kind <= MINERAL_COPPER) return true;
    engine::log::error("%s:%d: 矿石类型必须为金银铜其中之一", __FILE_NAME__, __LINE__);
    return false;
}

MineralType kindAt(const Roles& role, int index) {
    return static_cast<MineralType>(role.vecMineralType[index]);
}

int staminaCost(MineralType kind) {
    return checkKind(kind) ? kVeins[kind].staminaCost : 0;
}

std::int64_t secondsLeft(std::uint32_t minedAt, std::int64_t now) {
    // Widened before adding, since a late 32-bit time plus the regrowth could wrap. The result
    // turns negative once the time is past.
    return std::int64_t{minedAt} + kRegrowthSeconds - now;
}

bool isReady(std::uint32_t minedAt, std::int64_t now) {
    // At exactly 0 seconds left the spot is not ready yet; it is one second later.
    return secondsLeft(minedAt, now) < 0;
}

bool payStamina(Roles& role, int index) {
    const int cost = staminaCost(kindAt(role, index));
    // Short stamina is left untouched, so a refused attempt costs nothing.
    if (role.iTiLi < cost) return false;
    role.iTiLi -= cost;
    return true;
}

Yield harvest(Roles& role, int index, std::int64_t now) {
    // Read before the spot gets its new kind below, because the shards depend on the ore just
    // mined.
    const MineralType mined = kindAt(role, index);
    role.vecMineralRefTime[index] = unixTime::stored(now);
    role.vecMineralType[index] = roll() % Roles::kOreKinds;
    const ShardColour colour = getShuiJingType(mined);
    const int count = drawShardCount(mined);
    // The sum is capped, while the returned yield still names the full number drawn.
    role.vecShuiJingNum[colour] = cappedSum(role.vecShuiJingNum[colour], count);
    return {colour, count};
}

}  // namespace ore
