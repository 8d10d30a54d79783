/*
 * Drives the dungeon screens with scripted taps, waits and absences, then looks at the pictures
 * shown, the depth of the scene stack and the saved state. The main concern is a battle that goes
 * on while its view is closed or the game is in the background. Such a run has to give the same
 * result as one that is watched, be paid once, and leave neither scenes nor leftover time behind.
 * The last test fills the battle log directly.
 */
#include "engine/platform/Files.h"
#include "engine/scene/Stage.h"
#include "model/Random.h"
#include "play/ScreenReader.h"
#include "play/Script.h"
#include "screens/dungeon/BattleLog.h"
#include "screens/dungeon/Fighting.h"
#include "services/FileIO.h"
#include "support/GameFixture.h"

namespace {

using engine::Stage;

const std::string kConfirm = "tap msgbox_quedingN.png";
// The number picks the second such button on the screen.
const std::string kCloseView = "tap btn_chaN.png 2";

/// Floor 1 is an easy minute, floor 2 a sure death, and floor 3 has a little of everything.
class Dungeon : public GameFixture {
protected:
    Dungeon() {
        // Each floor row gives its name, its length in seconds, its monsters, the largest wave,
        // the interval and the explore events.
        useTable("smalllevel.txt",
                 "\n1,草原,第1层,60,1_,1,10,"
                 "\n2,草原,第2层,60,2_,1,10,"
                 "\n3,草原,第3层,400,1_3_,3,10,1-40_");
        useTable("monster.txt",
                 "\n1,田鼠,1,5,0,0,0,0,0,1,0,0,0,1,10,30,0,1-500_295-500_"
                 "\n2,巨龙,99,9999,0,0,0,0,0,9999,0,0,0,1,10,30,0,"
                 "\n3,蛇,2,30,0,0,0,99,99,1,0,0,0,1,10,30,2,2-500_");
        useTable("tansuo.txt", "\n1,泉水,1,75,0,5,5,你喝了泉水。");
        useTable("jineng.txt", "\n\n2,毒牙,,0,1,0,4,1,1,0,0,0,0,0,2,0,0,2,2,1,60,0,,,0,1,1,1");
    }

    void startFloor(int floor) {
        // The frontier counts from 0, so a value of 2 opens floors 1 to 3.
        play("skip-tutorials; hero 阿塔; give floor 2; open dungeon");
        play("tap btn_smalllevelN.png " + std::to_string(floor) + "; " + kConfirm);
    }
    static const BattleRun& battle() { return Fighting::getInstence()->battle(); }
    /// Taps without letting a frame pass.
    static void touch(const char* picture) {
        // The first match is taken, and at() throws if the picture is not on the screen.
        play::Session::tap(
            play::findOnScreen({engine::Appearance::Picture, picture}).at(0).center());
    }
    static std::size_t shown(const char* picture) {
        return play::findOnScreen({engine::Appearance::Picture, picture}).size();
    }
};

TEST_F(Dungeon, TheFrontierOpensFloorsAndDungeons) {
    struct Case {
        int frontier;
        std::size_t locks;
        bool secondDungeon;
    };
    play("skip-tutorials; hero 阿塔");
    // A dungeon has 12 floors. Frontier 0 leaves 11 of them locked, 11 opens the last one, and
    // only 12 opens the second dungeon. 144 lies past the last floor and must still be shown.
    for (const Case c : {Case{0, 11, false}, {11, 0, false}, {12, 0, true}, {144, 0, true}}) {
        play("give floor " + std::to_string(c.frontier) + "; open dungeon");
        EXPECT_EQ(shown("lock.png"), c.locks);
        EXPECT_EQ(shown("btn_biglevelN1.png") == 1, c.secondDungeon);
    }
    play("give floor 13; open dungeon; absent btn_chakanN.png; tap btn_biglevelN1.png");
    // Frontier 13 opens the first two floors of the second dungeon, so 10 of its 12 remain locked.
    EXPECT_EQ(shown("lock.png"), 10U);
    play("tap btn_biglevelN0.png; tap btn_chakanN.png; expect \"当前无战斗\"");
}

TEST_F(Dungeon, ARunMadeUpAfterAnAbsenceEndsExactlyAsOnePlayedLive) {
    // Each call plays in its own directory and session, so no saved data passes from one run to
    // the next. The result joins the saved file, the texts shown and the generator's state, so a
    // single draw too many would show.
    const auto outcomeOf = [this](const std::string& passTime) {
        const TempDirectory directory;
        options.dataDirectory = directory.path();
        play::Session game(options, output);
        std::istringstream script(
            "skip-tutorials\nhero 阿塔\ngive floor 2\nopen dungeon\ntap btn_smalllevelN.png 3\n" +
            kConfirm + "\ntap btn_guoqudeN.png\n" + passTime + "\nwait 2");
        play::runScript(game, script);
        EXPECT_EQ(battle().outcome(), BattleRun::Outcome::Won);
        saveGame();
        return std::tuple(engine::files::read(directory.path("data.db")).value(), texts(),
                          rng::state());
    };
    const auto live = outcomeOf("wait 400");
    // Makes sure that bleeding really took part, or the comparisons below would not cover it.
    EXPECT_THAT(std::get<1>(live), testing::Contains(testing::HasSubstr("流血")));
    EXPECT_EQ(outcomeOf("away 9999"), live);
    // 123 + 20 + 250 + 10 is 403 seconds, just past the 400 of the floor, with the absences
    // falling at other moments.
    EXPECT_EQ(outcomeOf("away 123\nwait 20\naway 250\nwait 10"), live);
}

TEST_F(Dungeon, ACatchUpPlaysEachMissedSecondAndNoAnimation) {
    startFloor(3);
    play("tap btn_guoqudeN.png");
    const int before = battle().remainingTime();
    play("away 301");
    EXPECT_EQ(battle().remainingTime(), before - 301);
    EXPECT_EQ(shown("anixueguang/1.png"), 0U);
    play("wait 3");
    // The 3 seconds watched follow directly on the 301 made up, so no second is lost or counted
    // twice.
    EXPECT_EQ(battle().remainingTime(), before - 304);
}

TEST_F(Dungeon, TheDefeatPanelOfAParkedRunWaitsToBeSeen) {
    startFloor(2);
    // The dragon kills in the first round at second 2, when the battle view is already closed.
    play(kCloseView + "; wait 3");
    ASSERT_FALSE(config().bFighting);
    // The touch in the corner must not use up the panel that is waiting. The same touch closes it
    // once it has been shown.
    play("tap 5 5; tap btn_chakanN.png; expect fightfailkuang.png");
    play("tap 5 5; absent fightfailkuang.png; expect bg_fighting0.png");
}

TEST_F(Dungeon, LeavingAroundTheLastFrameOfARunStrandsNoScene) {
    play("skip-tutorials; hero 阿塔; open dungeon");
    for (const int framesLeft : {2, 1, 0}) {
        for (const int secondsAway : {0, 5}) {
            SCOPED_TRACE(testing::Message() << framesLeft << " frames, " << secondsAway << " s");
            play("tap btn_smalllevelN.png 1; " + kConfirm + "; " + kCloseView);
            while (battle().remainingTime() > 1) session().runFrames(1);
            // Stops the given number of frames before the run's last second is over; with 0 the
            // run has just ended.
            session().runFrames(play::Session::kFramesPerSecond - framesLeft);
            ASSERT_EQ(config().bFighting, framesLeft > 0);

            // touch() is used because a scripted tap might let frames pass, and the moment of
            // leaving would no longer be exact.
            touch("btn_chaN.png");
            if (secondsAway > 0 && config().bFighting) {
                // A trip to the background before the hub has been swapped in.
                config().iBackgroundTime = secondsAway;
                config().pCurHandler->handle_refresh_fightinglayer();
            }
            play("wait 2");
            // An unfinished run keeps its scene beneath the hub, which makes two. A finished one
            // must have left the hub alone.
            EXPECT_EQ(Stage::shared().depth(), config().bFighting ? 2U : 1U);

            play("tap btn_fubenN.png; wait 2");
            EXPECT_EQ(Stage::shared().depth(), 1U);
            EXPECT_EQ(shown("bg_fuben.png"), 1U);
            EXPECT_FALSE(config().bFighting);
        }
    }
}

TEST_F(Dungeon, ARunThatEndsParkedLeavesNoAwayTimeBehind) {
    startFloor(1);
    // The floor takes 60 seconds, so the final wait ends the run while its view is closed.
    play(kCloseView + "; tap btn_chaN.png; wait 5; away 7; tap btn_fubenN.png; wait 60");
    ASSERT_FALSE(config().bFighting);
    const int coins = currentRole().getCoin();
    play("tap btn_chakanN.png; " + kCloseView + "; tap btn_chaN.png; wait 5");
    // Time left over here could be made up a second time on a later visit. The unchanged coins
    // show that opening the view again pays nothing.
    EXPECT_EQ(config().iLeaveFightTime + config().iBackgroundTime, 0);
    EXPECT_EQ(currentRole().getCoin(), coins);
}

TEST_F(Dungeon, TheLogKeepsThirtyLinesThatNeverOverlap) {
    session();
    std::string longText;
    for (int i = 0; i < 50; ++i) longText += "长";
    RecentLines lines;
    for (int i = 0; i < 20; ++i) {
        lines.add({.kind = BattleEvent::Kind::Explored, .text = i % 2 ? "短" : longText.c_str()});
    }
    BattleLog* log = BattleLog::create();
    log->append(lines);
    log->append(lines);

    const auto& rows = log->content().children();
    ASSERT_EQ(rows.size(), 30U);
    // Of the 40 lines appended the first 10 are gone. The line at index 10 is a long one, so the
    // oldest row left is wrapped and tall, and the next is short.
    EXPECT_GT(rows[0]->height(), 130);
    EXPECT_EQ(rows[1]->height(), 60);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Rows touch without a gap: the top of each lies on the position of the row before it, and
        // the newest row is the lowest.
        EXPECT_NEAR(rows[i]->frame().top(), rows[i - 1]->position().y, 1);
    }
    EXPECT_EQ(rows.back()->position().y, 15);
}

}  // namespace
