#include <numeric>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Stage.h"
#include "model/Random.h"
#include "model/UnixTime.h"
#include "rules/mining/Ore.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "widgets/Navigation.h"

namespace {

/// A character whose first ore is gold and whose others are copper.
class MiningScreenTest : public GameFixture {
protected:
    Roles& addMiner(int stamina = 20) {
        play("skip-tutorials; hero 阿塔");
        Roles& role = currentRole();
        role.vecMineralType.fill(MINERAL_COPPER);
        role.vecMineralType[0] = MINERAL_GOLD;
        role.iTiLi = stamina;
        role.iTiLiTime = now();
        return role;
    }

    static std::uint32_t now() { return unixTime::stored(engine::clock::now()); }

    /// The window rectangles of the nodes whose picture's name starts so, in drawing order.
    static std::vector<engine::Rect> framesOf(const std::string& picture) {
        std::vector<engine::Rect> frames;
        for (const auto& placed : engine::Stage::shared().drawingOrder()) {
            if (placed.node->appearance().content.starts_with(picture)) {
                frames.push_back(placed.node->windowFrame());
            }
        }
        return frames;
    }
};

/// The same in windows of several widths.
class MiningWindowTest : public MiningScreenTest, public testing::WithParamInterface<int> {
protected:
    MiningWindowTest() { options.width = GetParam(); }
};

/// The same with the device's clock at other times.
class MiningYearTest : public MiningScreenTest, public testing::WithParamInterface<std::int64_t> {
protected:
    MiningYearTest() { options.now = GetParam(); }
};

}  // namespace

TEST_F(MiningScreenTest, DrawsOncePerOreAndThenOnlyForTheYield) {
    addMiner();
    const std::uint64_t before = rng::state();
    play("open mining; tap mining/jinkuang.png; wait 5");
    const std::uint64_t after = rng::state();

    rng::setState(before);
    for (int draw = 0; draw < 12 + 3; ++draw) rng::next();
    EXPECT_EQ(rng::state(), after);
}

TEST_F(MiningScreenTest, NothingCanBePressedWhileThePickaxeSwings) {
    const Roles& role = addMiner();
    play("open mining; tap mining/jinkuang.png; expect mining/gao.png");
    play("tap mining/tongkuang.png; tap mining/btnbackN.png; tap mining/btnguizeN.png; wait 0.4");
    play("absent mining/guize.png; expect \"20/20\"; expect mining/jinkuang.png");
    EXPECT_EQ(role.iTiLi, 17);

    play("wait 0.2; expect \"17/20\"; expect mining/shengzhang2.png; tap mining/shengzhang2.png");
    play("absent mining/gao.png; tap mining/tongkuang.png");
    EXPECT_EQ(role.iTiLi, 16);
}

TEST_F(MiningScreenTest, AnOreIsBuiltInTheStateThatItsStoredTimeGives) {
    struct Case {
        int minedAgo;
        const char* picture;
        const char* countdown;
    };
    Roles& role = addMiner();
    for (const Case c : {Case{149, "shengzhang2", "02:31"},
                         {150, "shengzhang1", "02:30"},
                         {291, "shengzhang1", "00:09"},
                         {300, "shengzhang1", "00:00"},
                         {-454 - 3600, "shengzhang2", "012:34"}}) {
        role.vecMineralRefTime[0] = now() - c.minedAgo;
        goTo(Screen::Mining);
        play(engine::format("wait 0.1; expect mining/%s.png; expect \"资源重生 %s\"", c.picture,
                            c.countdown));
        EXPECT_THAT(framesOf("mining/guang"), testing::IsEmpty());
    }
    play("away 4354; wait 1; expect mining/jinkuang.png");
    EXPECT_THAT(framesOf("mining/guang"), testing::SizeIs(1)) << "only the gold ore glints";
}

TEST_F(MiningScreenTest, TooLittleStaminaLeavesTheOreStanding) {
    const Roles& role = addMiner(2);
    play("open mining; tap mining/jinkuang.png; expect \"体力不足 快去购买体力吧!\"");
    play("absent mining/gao.png; tap mining/tongkuang.png; expect mining/gao.png");
    EXPECT_EQ(role.iTiLi, 1);
}

TEST_F(MiningScreenTest, TimeInTheBackgroundCountsAlsoUnderTheRulesPopup) {
    Roles& role = addMiner(5);
    role.vecMineralRefTime[0] = now();
    play("open mining; wait 1; tap mining/btnguizeN.png; expect mining/guize.png");
    play("away 400; wait 1; expect \"7/20\"; expect mining/jinkuang.png");
}

TEST_F(MiningScreenTest, TheStaminaTipCountsDown) {
    addMiner(19);
    play("open mining; tap mining/tili.png; expect \"每3分钟回复一点体力。      02:59\"");
    play("wait 170; expect \"每3分钟回复一点体力。      00:09\"");
    play("wait 10; expect \"20/20\"; wait 5; expect \"每3分钟回复一点体力。      00:00\"");
}

TEST_F(MiningScreenTest, AnOreOfADamagedKindCanBeMinedAway) {
    const LogCapture log;
    Roles& role = addMiner();
    role.vecMineralType[0] = 77;
    play("open mining; tap 225 373; wait 3; expect mining/shengzhang2.png; expect \"20/20\"");
    EXPECT_LT(role.vecMineralType[0], Roles::kOreKinds);
}

TEST_P(MiningWindowTest, ShardsFlyFromTheOreToTheirCounter) {
    const Roles& role = addMiner();
    play("open mining");
    const engine::Vec2 ore = framesOf("mining/jinkuang.png").at(0).center();
    play("tap mining/jinkuang.png; wait 2.2");
    const auto& shards = role.vecShuiJingNum;
    const auto colour = std::max_element(shards.begin(), shards.end()) - shards.begin();
    const std::string picture = engine::format("mining/shuijing_%d.png", colour);

    // The counter's own icon is drawn first.
    const auto icons = framesOf(picture);
    ASSERT_THAT(icons, testing::SizeIs(1 + shards[colour]));
    EXPECT_LT((icons.back().center() - ore).length(), 0.5);
    play(engine::format("expect \"%d\"", shards[colour]));

    engine::Vec2 lastSeen;
    for (int step = 0; step < 5000 && framesOf(picture).size() > 1; ++step) {
        lastSeen = framesOf(picture).back().center();
        engine::Stage::shared().advance(0.001);
    }
    EXPECT_THAT(framesOf(picture), testing::SizeIs(1));
    EXPECT_LT((lastSeen - icons.front().center()).length(), 3);
}

TEST_P(MiningWindowTest, TheStaminaTipOpensAtTheTouch) {
    addMiner();
    play("open mining; tap mining/tili.png");
    const engine::Rect tip = framesOf("tipkuang.png").at(0);
    const engine::Vec2 touch = framesOf("mining/tili.png").at(0).center();
    EXPECT_LT((engine::Vec2{tip.origin.x, tip.top()} - touch).length(), 1);
}

INSTANTIATE_TEST_SUITE_P(Widths, MiningWindowTest, testing::Values(1366, 1152, 1024),
                         testing::PrintToStringParamName());

TEST_P(MiningYearTest, ThirtyTapsMineAnOreOnceAndItGrowsBackInFiveMinutes) {
    const Roles& role = addMiner();
    play("open mining");
    for (int tap = 0; tap < 30; ++tap) play("tap 225 373; wait 2.5");
    EXPECT_EQ(role.iTiLi, 17);
    EXPECT_THAT(std::accumulate(role.vecShuiJingNum.begin(), role.vecShuiJingNum.end(), 0),
                testing::AllOf(testing::Ge(2), testing::Le(4)));

    play("restart; open mining; expect \"17/20\"; expect mining/shengzhang2.png; wait 120");
    play("expect \"18/20\"; expect mining/shengzhang1.png; wait 100");
    play("absent mining/shengzhang1.png; expect \"18/20\"");
}

// The device's clock is the player's to move, and the mine's waits are what that costs: a stored
// time that lies ahead of the clock stands, and holds the ore and the stamina until the clock has
// passed it again.
TEST_P(MiningYearTest, MovingTheClockAwayAndBackRefillsNothing) {
    addMiner();
    play("open mining; tap mining/jinkuang.png; wait 4; expect \"17/20\"");
    const auto stored = [] {
        const Roles& role = currentRole();
        return std::tuple(role.iTiLiTime, role.vecMineralRefTime[0]);
    };
    const auto mined = stored();
    const std::int64_t minedAt = std::get<1>(mined);

    // The clock was a day ahead while the ore was mined, and is put right. A quarter of an hour
    // passes, on the screen and away from it.
    play(engine::format("restart %lld; open mining; wait 300; away 600", minedAt - 86400));
    play("expect \"17/20\"; expect mining/shengzhang2.png");
    EXPECT_EQ(stored(), mined);

    // Or it was right while the ore was mined, and what was put back a day is now put right again.
    play(engine::format("restart %lld; open mining", minedAt + 8));
    play("expect \"17/20\"; expect \"资源重生 04:50\"");
    EXPECT_EQ(stored(), mined);
}

// 2023, 2027, a day after signed 32 bits end, and a day before unsigned ones do.
INSTANTIATE_TEST_SUITE_P(Years, MiningYearTest,
                         testing::Values(1700000000, 1830000000, 0x8000'0000 + 86400,
                                         0xFFFF'FFFF - 86400),
                         testing::PrintToStringParamName());
