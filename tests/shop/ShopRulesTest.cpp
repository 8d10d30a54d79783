#include "model/Random.h"
#include "rules/shop/RestockClock.h"
#include "rules/shop/Shop.h"
#include "support/ModelFixture.h"

namespace {

using shop::Offer;

/// The server's time at that hour of the game's day; hours from 24 on are of the following days.
constexpr std::int64_t at(int hour, int second = 0, std::int64_t day = 19700) {
    return day * 86400 + (hour - 8) * 3600 + second;
}

class ShopRules : public ModelFixture {
protected:
    /// Fills every slot with three of that item.
    void stock(int item, int coinPrice, int stonePrice) {
        defineItem(item).cItemClass = ITEM_USABLE;
        ShopData& goods = config().aShopData[1];
        goods.iEquipmentID = item;
        goods.iNum = 3;
        goods.iCoinPrice = coinPrice;
        goods.iStonePrice = stonePrice;
        role.vecShopID.fill(1);
        role.vecShopIDisSale.fill(false);
    }

    Roles& role = addRole();
};

TEST_F(ShopRules, AnOpeningRestocksOnceForAllTheHoursThatHavePassed) {
    struct Opening {
        const char* name;
        std::int64_t time;
        bool restocks;
        int next;
    };
    for (const Opening opening : {Opening{"甲", at(9, -1), false, 9},
                                  {"甲", at(9), true, 12},
                                  {"甲", at(11), false, 12},
                                  {"乙", at(11), true, 12},
                                  {"甲", at(18), true, 21},
                                  {"甲", at(21, -1), false, 21},
                                  {"甲", at(21), true, 9},
                                  {"甲", at(24), false, 9},
                                  {"甲", at(24 + 12), true, 18},
                                  {"甲", at(12), false, 18}}) {
        SCOPED_TRACE(opening.time - at(0));
        RestockClock clock(opening.name, opening.time);
        EXPECT_EQ(clock.tick(0), opening.restocks);
        EXPECT_EQ(clock.nextRestockHour(), opening.next);
        EXPECT_FALSE(clock.tick(0));
    }
}

TEST_F(ShopRules, TheRestocksKeepTheirHoursPast2038And2106) {
    struct Opening {
        std::int64_t time;
        bool restocks;
        int next;
    };
    // Signed 32 bits end on day 24855 at 11:14:08, unsigned ones on day 49710 at 14:28:16.
    for (const Opening opening : {Opening{at(21, 0, 24854), true, 9},
                                  {at(9, 0, 24855), true, 12},
                                  {at(11, 14 * 60 + 7, 24855), false, 12},
                                  {at(11, 14 * 60 + 8, 24855), false, 12},
                                  {at(12, 0, 24855), true, 18},
                                  {at(12, 3 * 60, 24856), true, 18},
                                  {at(23, 59 * 60, 24856), true, 9},
                                  {at(14, 28 * 60 + 16, 49710), true, 18},
                                  {at(9, 0, 49711), true, 12}}) {
        SCOPED_TRACE(opening.time);
        RestockClock clock("甲", opening.time);
        EXPECT_EQ(clock.tick(0), opening.restocks);
        EXPECT_EQ(clock.nextRestockHour(), opening.next);
    }
}

TEST_F(ShopRules, PassingOneOClockMakesTheRestocksDueAgain) {
    RestockClock clock("甲", at(22));
    clock.tick(0);
    EXPECT_FALSE(clock.tick(3 * 3600 - 1));
    EXPECT_FALSE(clock.tick(2.5));
    EXPECT_TRUE(clock.tick(8 * 3600));

    clock.skip(24 * 3600);
    EXPECT_TRUE(clock.tick(0));
}

TEST_F(ShopRules, ARestockDrawsOnceForEachSlot) {
    role.vecShopIDisSale.fill(true);
    rng::setState(rng::kInitialState);
    shop::restock(role);
    // The generator begins 0.396, 0.840, 0.353, 0.446, 0.318, 0.886, 0.015, 0.584.
    EXPECT_THAT(role.vecShopID, testing::ElementsAre(7, 9, 16, 5, 7, 3, 16, 13));
    EXPECT_THAT(role.vecShopIDisSale, testing::Each(false));
}

TEST_F(ShopRules, ARestockOutOfTurnTakesFiftyStones) {
    role.addStone(role.getStone() - 49);
    EXPECT_FALSE(shop::canPayForRestock(role));
    role.addStone(-1);
    EXPECT_TRUE(shop::canPayForRestock(role));
    shop::payForRestock(role);
    EXPECT_EQ(role.getStone(), 0);
}

TEST_F(ShopRules, APurchaseTakesOnlyThePriceThatIsCoveredCoinsFirst) {
    struct Case {
        int coinPrice, stonePrice, coins, stones;
        bool sold;
        int coinsLeft, stonesLeft;
    };
    for (const Case c : {Case{100, 10, 100, 10, true, 0, 10},
                         {100, 10, 99, 10, true, 99, 0},
                         {100, 10, 99, 9, false, 99, 9},
                         {0, 10, 500, 10, true, 500, 0},
                         {100, 0, 99, 500, false, 99, 500},
                         {0, 0, 500, 500, false, 500, 500}}) {
        SCOPED_TRACE(testing::Message() << c.coinPrice << ' ' << c.stonePrice << ' ' << c.coins);
        stock(5, c.coinPrice, c.stonePrice);
        role.addCoin(role.getCoin() - c.coins);
        role.addStone(role.getStone() - c.stones);
        EXPECT_EQ(shop::buy(role, 2), c.sold);
        EXPECT_EQ(role.getCoin(), c.coinsLeft);
        EXPECT_EQ(role.getStone(), c.stonesLeft);
        EXPECT_EQ(shop::offerIn(role, 2), c.sold ? Offer::SoldOut : Offer::TooDear);
    }
}

TEST_F(ShopRules, AFullBagOnlyTakesGoodsThatJoinAStack) {
    role.addCoin(-100);
    role.iPackGridNum = 1;
    stock(items::kLastShard, 1, 0);
    EXPECT_TRUE(shop::buy(role, 0));
    EXPECT_EQ(role.vecShuiJingNum.back(), 3);

    stock(5, 1, 0);
    EXPECT_TRUE(shop::buy(role, 0));
    EXPECT_TRUE(shop::buy(role, 1));
    EXPECT_EQ(role.findStack(5)->inum, 6);

    for (const int item : {6, items::kFirstShard}) {
        stock(item, 1, 0);
        EXPECT_EQ(shop::offerIn(role, 0), Offer::BagFull);
    }
}

}  // namespace
