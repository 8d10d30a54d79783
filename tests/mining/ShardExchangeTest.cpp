/*
 * Checks the exchange of crystal shards for potions, scrolls, coins and stones, which works in
 * lots of ten. For each colour the same 37 shards go through question and then trade, so the
 * promised text and the goods received are held against each other. Counts below one lot and a
 * huge hoard cover the two ends of the range.
 */
#include <climits>

#include "rules/mining/ShardExchange.h"
#include "support/ModelFixture.h"

namespace {

/// Bag entries as id and count.
using Bag = std::vector<std::pair<int, int>>;

/// A character with an empty bag, and the potions and scrolls in the item table.
class ShardExchangeTest : public ModelFixture {
protected:
    ShardExchangeTest() {
        for (int id = items::kSynthesisScroll; id <= items::kLargePotion; ++id) {
            defineItem(id).cItemClass = ITEM_USABLE;
        }
    }

    // Entries come out in bag order, so comparing two bags also checks the order in which the
    // rewards were added.
    Bag bag() const {
        Bag entries;
        for (const auto& item : role.vecPackEquipment) entries.emplace_back(item->iid, item->inum);
        return entries;
    }

    // Initialised before the constructor's body runs, so the character exists before the five
    // items are defined.
    Roles& role = addRole();
};

}  // namespace

TEST_F(ShardExchangeTest, GivesWhatItsQuestionPromisesAndLeavesTheOddShards) {
    struct Case {
        ShardColour colour;
        const char* question;
        Bag bag;
        int coins, stones;
    };
    // 37 shards make three lots: 30 are spent and 7 stay. Purple comes last because its 15 stones
    // are not reset between cases.
    const Case cases[] = {
        {SHARD_RED, "是否使用30个红色水晶碎片兑换 6个初级药水?", {{296, 6}}, 0, 0},
        {SHARD_ORANGE, "是否使用30个橙色水晶碎片兑换 15个初级药水?", {{296, 15}}, 0, 0},
        {SHARD_YELLOW, "是否使用30个黄色水晶碎片兑换 6个中级药水 1500金币?", {{297, 6}}, 1500, 0},
        {SHARD_GREEN,
         "是否使用30个绿色水晶碎片兑换 9个中级药水 6个强化卷轴 3个合成卷轴?",
         {{297, 9}, {295, 6}, {294, 3}},
         0,
         0},
        {SHARD_CYAN,
         "是否使用30个青色水晶碎片兑换 6个高级药水 6个强化卷轴 6个合成卷轴?",
         {{298, 6}, {295, 6}, {294, 6}},
         0,
         0},
        {SHARD_BLUE,
         "是否使用30个蓝色水晶碎片兑换 9个高级药水 3000金币 9个强化卷轴?",
         {{298, 9}, {295, 9}},
         3000,
         0},
        {SHARD_PURPLE,
         "是否使用30个紫色水晶碎片兑换 15个强化卷轴 15个合成卷轴 15钻石?",
         {{294, 15}, {295, 15}},
         0,
         15},
    };
    role.iPackGridNum = 0;  // A full bag is no obstacle.
    for (const Case& c : cases) {
        role.vecPackEquipment.clear();
        // A positive argument is a loss, so passing the whole balance sets the coins back to zero.
        role.addCoin(role.getCoin());
        role.vecShuiJingNum[c.colour] = 37;
        EXPECT_EQ(shardExchange::question(role, c.colour), c.question);
        shardExchange::trade(role, c.colour);
        EXPECT_EQ(std::tuple(bag(), role.getCoin(), role.getStone(), role.vecShuiJingNum[c.colour]),
                  std::tuple(c.bag, c.coins, c.stones, 7));
    }
}

TEST_F(ShardExchangeTest, LessThanALotTradesNothing) {
    // A plain division would turn -25 into minus two lots, which must not take goods away or add
    // shards.
    for (const int shards : {9, -25}) {
        role.vecShuiJingNum[SHARD_BLUE] = shards;
        shardExchange::trade(role, SHARD_BLUE);
        EXPECT_EQ(std::tuple(bag(), role.getCoin(), role.vecShuiJingNum[SHARD_BLUE]),
                  std::tuple(Bag{}, 0, shards));
    }
}

TEST_F(ShardExchangeTest, AHoardDoesNotOverflowTheCoins) {
    role.vecShuiJingNum[SHARD_BLUE] = INT_MAX;
    // Blue pays 1000 coins a lot, so 214748364 lots are worth far more than an int holds, and the
    // balance has to stop at the maximum.
    shardExchange::trade(role, SHARD_BLUE);
    EXPECT_EQ(role.getCoin(), INT_MAX);
}
