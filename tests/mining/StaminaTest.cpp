/*
 * Checks how stamina comes back with time and how a pack of it is bought with stones. Each
 * regeneration case sets points and clock, regenerates, and then asks for the countdown, which
 * therefore counts from the moved clock.
 */
#include "rules/mining/Stamina.h"
#include "support/ModelFixture.h"

using StaminaTest = ModelFixture;

TEST_F(StaminaTest, RegeneratesWholePointsAndDropsTheRemainder) {
    struct Case {
        int before;
        double elapsed;
        int after, clockMoved, countdown;
    };
    Roles& role = addRole();
    // In 2023, either side of the end of signed 32 bits, and shortly before that of unsigned ones.
    for (const std::int64_t last : {1700000000LL, 0x7FFF'FF00LL, 0x8000'0000LL, 0xFFFE'0000LL}) {
        // A point needs more than 180 seconds: at exactly 180 the countdown is 0 but nothing is
        // gained. After 1000 seconds there are five points, and the 100 seconds left over are
        // dropped because the clock moves to now. Regeneration stops at 20, yet 29 is not cut
        // down. A clock set back 500 seconds makes the wait 680.
        for (const Case c : {Case{10, 30.9, 10, 0, 150},
                             {10, 180, 10, 0, 0},
                             {10, 180.5, 11, 180, 180},
                             {10, 1000, 15, 1000, 180},
                             {10, 86400, 20, 86400, 0},
                             {29, 1000, 29, 1000, 0},
                             {10, -500, 10, 0, 680}}) {
            SCOPED_TRACE(last);
            role.iTiLi = c.before;
            role.iTiLiTime = static_cast<std::uint32_t>(last);
            const double now = static_cast<double>(last) + c.elapsed;
            EXPECT_EQ(stamina::regenerate(role, now), c.clockMoved != 0);
            // Widened before subtracting, so that times beyond 31 bits compare as they are.
            EXPECT_EQ(std::tuple(role.iTiLi, std::int64_t{role.iTiLiTime} - last,
                                 stamina::secondsToNextPoint(role, now)),
                      std::tuple(c.after, c.clockMoved, c.countdown));
        }
    }
}

TEST_F(StaminaTest, APackNeedsRoomAndTwentyStonesAndMayOverfill) {
    Roles& role = addRole();
    // Negative amounts add, so this gives 19 stones, one short of the price. Being full is
    // reported ahead of the missing stone.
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
