/*
 * Checks what mining one ore costs in stamina, when the ore can be mined again and what it yields.
 * The tests set a character's fields directly and name the ore by its index, here 0, 4 or 7.
 * Yields depend on the shared random generator, so the yield test first draws the expected numbers
 * itself, then rewinds the generator and lets harvest draw the same ones.
 */
#include <climits>

#include "model/Random.h"
#include "rules/mining/Ore.h"
#include "support/LogCapture.h"
#include "support/ModelFixture.h"

using OreTest = ModelFixture;

TEST_F(OreTest, CostsStaminaByKindAndRefusesWhenShort) {
    struct Case {
        MineralType kind;
        int stamina;
        bool paid;
        int after;
    };
    Roles& role = addRole();
    // Gold costs 3, silver 2 and copper 1, so 29 becomes 27 for silver. A refusal must leave the
    // stamina untouched.
    for (const Case c : {Case{MINERAL_GOLD, 3, true, 0},
                         {MINERAL_GOLD, 2, false, 2},
                         {MINERAL_SILVER, 29, true, 27},
                         {MINERAL_COPPER, 1, true, 0},
                         {MINERAL_COPPER, 0, false, 0}}) {
        role.vecMineralType[4] = c.kind;
        role.iTiLi = c.stamina;
        EXPECT_EQ(ore::payStamina(role, 4), c.paid);
        EXPECT_EQ(role.iTiLi, c.after);
    }
}

TEST_F(OreTest, IsReadyOnceItsCountdownHasPassedZero) {
    EXPECT_TRUE(ore::isReady(0, 1700000000));
    // At 300 seconds the countdown stands at zero and the ore is still closed; it opens one second
    // later.
    EXPECT_FALSE(ore::isReady(1000, 1300));
    EXPECT_TRUE(ore::isReady(1000, 1301));
    EXPECT_FALSE(ore::isReady(INT_MAX, 1700000000));
}

TEST_F(OreTest, DrawsTheNextKindThenTheColourThenTheCountOfTheKindMined) {
    // By kind and roll.
    constexpr int kColours[3][10] = {{6, 6, 5, 5, 5, 5, 4, 4, 4, 4},
                                     {4, 4, 4, 3, 3, 3, 2, 2, 2, 2},
                                     {2, 2, 2, 1, 1, 1, 0, 0, 0, 0}};
    Roles& role = addRole();
    for (int round = 0; round < 300; ++round) {
        const int kind = round % 3;
        const std::uint64_t before = rng::state();
        const int nextKind = rng::scaled(10) % 3;
        const int colour = kColours[kind][rng::scaled(10)];
        // Kind 0 gives 2 to 4 shards, kind 1 gives 1 to 3 and kind 2 gives 0 to 2, so a harvest
        // can come up empty.
        const int count = rng::scaled(10) % 3 + 2 - kind;
        const std::uint64_t after = rng::state();
        auto shards = role.vecShuiJingNum;
        shards[colour] += count;

        rng::setState(before);
        role.vecMineralType[7] = kind;
        const ore::Yield yield = ore::harvest(role, 7, 5000 + round);

        // Comparing the generator's end state as well catches a harvest that makes more or fewer
        // than these three draws.
        ASSERT_EQ(std::tuple(yield.colour, yield.count, role.vecMineralType[7],
                             role.vecMineralRefTime[7], rng::state()),
                  std::tuple(colour, count, nextKind, 5000 + round, after));
        ASSERT_EQ(role.vecShuiJingNum, shards);
    }
}

TEST_F(OreTest, ADamagedKindCostsAndGivesNothingAndGrowsBackSound) {
    const LogCapture log;
    Roles& role = addRole();
    for (const int kind : {3, -1, INT_MAX, INT_MIN}) {
        role.vecMineralType[0] = kind;
        // Payment succeeds without taking anything, hence the 20 points left after four rounds;
        // the harvest then puts a valid kind in place of the bad one.
        EXPECT_TRUE(ore::payStamina(role, 0));
        ore::harvest(role, 0, 5000);
        EXPECT_TRUE(ore::checkKind(ore::kindAt(role, 0)));
    }
    EXPECT_EQ(role.iTiLi, 20);
    EXPECT_THAT(role.vecShuiJingNum, testing::Each(0));
}
