/*
 * Opens a chest in two passes: it first draws distinct reward codes, then pays them one by one to
 * the character. A code is an index into the chest's reward list, so the order of those lists
 * matters. Coins, items and shards pay a fixed amount, while gear is picked at random near the
 * character's level at the moment it is paid. Each payment made yields a prize text for the
 * announcement.
 */
#include "rules/bag/Chest.h"

#include <algorithm>
#include <optional>
#include <span>

#include "engine/core/Log.h"
#include "model/Config.h"
#include "model/Numbers.h"
#include "model/Random.h"
#include "rules/mining/Ore.h"

namespace chest {
namespace {

constexpr int kShardsPerReward = 3;
/// How far the level that gear asks for may be from the character's.
constexpr int kLevelWindow = 3;

/// What one reward code stands for.
struct Reward {
    PrizeKind kind;
    int which = 0;  ///< The item's id, the shards' colour or the gear's quality.
    int count = 1;
    const char* name = "";
    // For gear this is a format that takes the picked item's id; for items and shards it is
    // printed as it stands, and coins ignore it.
    const char* logLine = nullptr;  ///< Where the log does not simply repeat the announcement.
    // Used for gear only: a format for the size of the pool, logged even when the pool is empty.
    const char* poolLogLine = nullptr;
};

constexpr Reward coins(int count) {
    return {PrizeKind::Coins, 0, count, "金币"};
}
constexpr Reward goods(int id, const char* name, int count, const char* logLine = nullptr) {
    return {PrizeKind::Item, id, count, name, logLine};
}
constexpr Reward synthesisScrolls(int count, const char* logLine = nullptr) {
    return goods(items::kSynthesisScroll, "合成卷轴", count, logLine);
}
constexpr Reward enhancementScrolls(int count) {
    return goods(items::kEnhancementScroll, "强化卷轴", count);
}
constexpr Reward expansions(int count) {
    return goods(items::kBagExpansion, "背包", count);
}
constexpr Reward shards(ShardColour colour, const char* name) {
    return {PrizeKind::Shards, colour, kShardsPerReward, name};
}
constexpr Reward gear(int quality, const char* logLine = nullptr,
                      const char* poolLogLine = nullptr) {
    return {PrizeKind::Gear, quality, 1, "", logLine, poolLogLine};
}

constexpr Reward kCopperRewards[] = {
    coins(1000),
    coins(2000),
    coins(3000),
    coins(4000),
    goods(items::kSmallPotion, "初级经验药水", 5, "初级经验x5"),
    shards(SHARD_RED, "红水晶碎片"),
    shards(SHARD_ORANGE, "橙水晶碎片"),
    synthesisScrolls(2, "合成卷轴X2"),
    synthesisScrolls(5),
    enhancementScrolls(2),
    enhancementScrolls(5),
    gear(2),
    gear(3, "蓝装X1_id=%d", "铜12_vecid.size()=%lu"),
};

constexpr Reward kSilverRewards[] = {
    coins(3000),
    coins(4000),
    coins(5000),
    coins(6000),
    goods(items::kMediumPotion, "中级经验药水", 5, "中级经验X5"),
    shards(SHARD_YELLOW, "黄水晶碎片"),
    shards(SHARD_GREEN, "绿水晶碎片"),
    synthesisScrolls(5),
    synthesisScrolls(10),
    enhancementScrolls(5),
    enhancementScrolls(10),
    expansions(1),
    gear(3),
    gear(4),
};

constexpr Reward kGoldRewards[] = {
    coins(5000),
    coins(6000),
    coins(7000),
    coins(8000),
    goods(items::kLargePotion, "高级经验药水", 5, "高级经验x5"),
    shards(SHARD_CYAN, "青水晶碎片"),
    shards(SHARD_BLUE, "蓝水晶碎片"),
    shards(SHARD_PURPLE, "紫水晶碎片"),
    synthesisScrolls(10, "合成卷轴X10"),
    synthesisScrolls(15, "合成卷轴X15"),
    enhancementScrolls(5),
    enhancementScrolls(10),
    expansions(2),
    gear(4, "紫装x1_id=%d"),
    gear(5, "红装x1_id=%d"),
};

/// One kind of chest.
struct Tier {
    const char* name;
    // Must be at least `draws`, or the search for distinct codes would never end.
    int codes;  ///< The ordinary draws choose among so many of the rewards.
    std::size_t draws;
    std::span<const Reward> rewards;
    // Above 0 it needs one more entry in `rewards` than `codes` counts: of the 15 gold rewards,
    // codes 0 to 13 are ordinary and 14 is the jackpot.
    int jackpotPercent = 0;  ///< The chance that the reward beyond those comes first.
};

constexpr Tier kTiers[] = {
    {.name = "铜宝箱", .codes = 13, .draws = 4, .rewards = kCopperRewards},
    {.name = "银宝箱", .codes = 14, .draws = 6, .rewards = kSilverRewards},
    {.name = "金宝箱", .codes = 14, .draws = 8, .rewards = kGoldRewards, .jackpotPercent = 4},
};

// The jackpot takes up one of the draws, so a gold chest that hits it adds seven ordinary codes,
// not eight. Tiers without a jackpot take no number from the generator for that roll.
std::vector<int> drawCodes(const Tier& tier) {
    std::vector<int> codes;
    if (tier.jackpotPercent > 0 && rng::below(100) < tier.jackpotPercent) {
        codes.push_back(tier.codes);
    }
    while (codes.size() < tier.draws) {
        const int code = rng::below(tier.codes);
        // A repeat is drawn again, not counted: 5, 5, 2 gives the codes 5 and 2.
        if (std::find(codes.begin(), codes.end(), code) != codes.end()) continue;
        engine::log::debug("%s_i=%d", tier.name, code);
        codes.push_back(code);
    }
    return codes;
}

// Collects the ids of equipment of exactly this quality whose required level lies within the
// window on either side: at level 20, from 17 to 23.
std::vector<int> gearPool(int quality, int level) {
    std::vector<int> pool;
    for (int id = 1; id < Config::kItemRows; ++id) {
        const Equipment& item = Config::getInstance()->item(id);
        const int gap = cappedDifference(item.iNeedLevel, level);
        if (item.cItemClass == ITEM_EQUIPMENT && item.iPinzhi == quality && gap >= -kLevelWindow &&
            gap <= kLevelWindow) {
            pool.push_back(id);
        }
    }
    return pool;
}

std::optional<Prize> grantGear(Roles& role, const Reward& reward) {
    const std::vector<int> pool = gearPool(reward.which, role.iLevel);
    if (reward.poolLogLine) engine::log::debug(reward.poolLogLine, pool.size());
    // Nothing is paid and no replacement is drawn, so a chest can give fewer prizes than its tier
    // draws.
    if (pool.empty()) return std::nullopt;
    const int id = pool[rng::below(static_cast<int>(pool.size()))];
    if (reward.logLine) engine::log::debug(reward.logLine, id);
    role.addEquipment(id, 1);
    return Prize{PrizeKind::Gear, Config::getInstance()->item(id).sName + "x1", reward.which};
}

std::optional<Prize> grant(Roles& role, const Reward& reward) {
    if (reward.kind == PrizeKind::Gear) return grantGear(role, reward);
    const Prize prize{reward.kind, engine::format("%sx%d", reward.name, reward.count)};
    if (reward.kind == PrizeKind::Coins) {
        engine::log::debug("coin+%d", reward.count);
        role.addCoin(-reward.count);
        return prize;
    }
    engine::log::debug("%s", reward.logLine ? reward.logLine : prize.text);
    if (reward.kind == PrizeKind::Item) {
        role.addEquipment(reward.which, reward.count);
    } else {
        // For shards `which` is the colour, used directly as an index.
        int& held = role.vecShuiJingNum[reward.which];
        held = cappedSum(held, reward.count);
    }
    return prize;
}

}  // namespace

std::vector<Prize> open(Roles& role, int tier) {
    // Tiers count from 1 and the array from 0: tier 3 opens `kTiers[2]`, the gold chest.
    if (tier < 1 || tier > std::ssize(kTiers)) return {};
    const Tier& opened = kTiers[tier - 1];
    std::vector<Prize> prizes;
    // All codes are drawn before the first payment, so the random picks of gear follow them in the
    // generator's sequence.
    for (const int code : drawCodes(opened)) {
        if (const auto prize = grant(role, opened.rewards[code])) prizes.push_back(*prize);
    }
    return prizes;
}

}  // namespace chest
