/*
 * Turns whole lots of shards into rewards by a fixed rate table. `question` and `trade` read the
 * same rate and count lots the same way, so the player is asked about the amounts that are then
 * exchanged. Shards short of a full lot stay with the character.
 */
#include "rules/mining/ShardExchange.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "model/Numbers.h"

namespace shardExchange {
namespace {

/// What one lot of a colour is worth.
struct Rate {
    int potionId = 0;
    int potions = 0;
    int coins = 0;
    int enhancementScrolls = 0;
    int synthesisScrolls = 0;
    int stones = 0;
    bool synthesisFirst = false;  ///< Which of the scrolls enters the bag first.
};

// Indexed by `ShardColour`, so the rows must keep the order of that enum. A field left out is 0
// and gives nothing.
constexpr std::array<Rate, Roles::kShardColours> kRates{{
    {.potionId = items::kSmallPotion, .potions = 2},
    {.potionId = items::kSmallPotion, .potions = 5},
    {.potionId = items::kMediumPotion, .potions = 2, .coins = 500},
    {.potionId = items::kMediumPotion,
     .potions = 3,
     .enhancementScrolls = 2,
     .synthesisScrolls = 1},
    {.potionId = items::kLargePotion, .potions = 2, .enhancementScrolls = 2, .synthesisScrolls = 2},
    {.potionId = items::kLargePotion, .potions = 3, .coins = 1000, .enhancementScrolls = 3},
    {.enhancementScrolls = 5, .synthesisScrolls = 5, .stones = 5, .synthesisFirst = true},
}};

constexpr std::array kColourNames{"红", "橙", "黄", "绿", "青", "蓝", "紫"};

const char* potionUnit(int id) {
    if (id == items::kSmallPotion) return "个初级药水";
    return id == items::kMediumPotion ? "个中级药水" : "个高级药水";
}

}  // namespace

int lots(const Roles& role, ShardColour colour) {
    // A negative count makes no lots; otherwise `trade` would add shards by subtracting a negative
    // number.
    return std::max(role.vecShuiJingNum[colour] / kLotSize, 0);
}

std::string question(const Roles& role, ShardColour colour) {
    const Rate& rate = kRates[colour];
    const int count = lots(role, colour);
    const auto reward = [count](int perLot, const char* unit) {
        // An amount of 0 leaves no text, so the unit that `potionUnit` returns for a row without
        // potions is never shown.
        return perLot == 0 ? "" : engine::format(" %d%s", cappedProduct(perLot, count), unit);
    };
    return engine::format("是否使用%d个%s色水晶碎片兑换", count * kLotSize, kColourNames[colour]) +
           reward(rate.potions, potionUnit(rate.potionId)) + reward(rate.coins, "金币") +
           reward(rate.enhancementScrolls, "个强化卷轴") +
           reward(rate.synthesisScrolls, "个合成卷轴") + reward(rate.stones, "钻石") + "?";
}

void trade(Roles& role, ShardColour colour) {
    const Rate& rate = kRates[colour];
    const int count = lots(role, colour);
    const auto give = [&](int id, int perLot) {
        if (perLot > 0) role.addEquipment(id, cappedProduct(perLot, count));
    };
    // With 37 yellow shards `count` is 3: 30 shards go, 7 stay, and 6 medium potions and 1500
    // coins come.
    role.vecShuiJingNum[colour] -= count * kLotSize;
    give(rate.potionId, rate.potions);
    if (rate.synthesisFirst) give(items::kSynthesisScroll, rate.synthesisScrolls);
    give(items::kEnhancementScroll, rate.enhancementScrolls);
    if (!rate.synthesisFirst) give(items::kSynthesisScroll, rate.synthesisScrolls);
    // `addCoin` and `addStone` take a price, so a gain is passed as a negative number.
    if (rate.coins > 0) role.addCoin(-cappedProduct(rate.coins, count));
    if (rate.stones > 0) role.addStone(-cappedProduct(rate.stones, count));
}

}  // namespace shardExchange
