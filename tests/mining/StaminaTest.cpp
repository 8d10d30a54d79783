#include "rules/mining/Stamina.h"
#include "support/ModelFixture.h"

using StaminaTest = ModelFixture;

TEST_F(StaminaTest, RegeneratesWholePointsAndDropsTheRemainder) {
    constexpr int kLast = 1700000000;
    struct Case {
        int before;
        double elapsed;
        int after, clockMoved, countdown;
    };
    Roles& role = addRole();
    for (const Case c : {Case{10, 30.9, 10, 0, 150},
                         {10, 180, 10, 0, 0},
                         {10, 180.5, 11, 180, 180},
                         {10, 1000, 15, 1000, 180},
                         {10, 86400, 20, 86400, 0},
                         {29, 1000, 29, 1000, 0},
                         {10, -500, 10, 0, 680}}) {
        role.iTiLi = c.before;
        role.iTiLiTime = kLast;
        const double now = kLast + c.elapsed;
        EXPECT_EQ(stamina::regenerate(role, now), c.clockMoved != 0);
        EXPECT_EQ(
            std::tuple(role.iTiLi, role.iTiLiTime - kLast, stamina::secondsToNextPoint(role, now)),
            std::tuple(c.after, c.clockMoved, c.countdown));
    }
}

TEST_F(StaminaTest, APackNeedsRoomAndTwentyStonesAndMayOverfill) {
    Roles& role = addRole();
    role.addStone(-19);
    EXPECT_EQ(stamina::offer(role), stamina::Offer::AlreadyFull);
    role.iTiLi = 19;
    EXPECT_EQ(stamina::offer(role), stamina::Offer::TooFewStones);
    role.addStone(-1);
    EXPECT_EQ(stamina::offer(role), stamina::Offer::Open);

    stamina::buyPack(role);
    EXPECT_EQ(role.iTiLi, 29);
    EXPECT_EQ(role.getStone(), 0);
}
