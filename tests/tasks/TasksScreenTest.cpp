/*
 * Plays the daily tasks screen through scripted taps, purchases and share callbacks, then checks
 * the role's stones, the task states, the saved file and the texts shown.
 */
#include "engine/platform/Files.h"
#include "rules/tasks/DailyTasksDateInstance.h"
#include "services/FileIO.h"
#include "support/GameFixture.h"

namespace {

using TasksScreen = GameFixture;

TEST_F(TasksScreen, AClaimIsSavedAtOnce) {
    play("skip-tutorials; hero 阿塔; open tasks");
    // Saving first means that a later difference in the file can come only from the claim.
    saveGame();
    const auto before = engine::files::read(data.path("data.db"));
    play("tap DailyTasks/lingquN.png");
    const auto claimed = engine::files::read(data.path("data.db"));
    saveGame();

    EXPECT_EQ(currentRole().getStone(), 10);
    EXPECT_NE(claimed, before);
    EXPECT_EQ(claimed, engine::files::read(data.path("data.db")));
}

TEST_F(TasksScreen, AShareIsPaidOnceAndOnlyWhileTheScreenIsOpen) {
    play("skip-tutorials; hero 阿塔; open tasks; tap DailyTasks/btn_fenxiangN.png; called QQShare");
    // The share reported after the screen is closed pays nothing; once it is open again, two
    // reports pay 10 stones once.
    play("tap btn_chaN.png; shared");
    EXPECT_EQ(currentRole().getStone(), 0);

    play("open tasks; shared; shared; absent DailyTasks/btn_fenxiangN.png");
    EXPECT_EQ(currentRole().getStone(), 10);
}

TEST_F(TasksScreen, OnePurchaseOfTwoHundredStonesFinishesTheRechargeTaskOnceADay) {
    const auto state = [] { return DailyTasksDateInstance::getInstance()->getStateChongZhi(); };
    // Purchases do not add up: 199 + 199 is 398 stones, yet the task stays open until a single one
    // reaches 200.
    play("skip-tutorials; hero 阿塔; open recharge; credit 5000 199; credit 0 199");
    EXPECT_EQ(state(), TASK_OPEN);

    play("credit 0 200; open tasks; tap DailyTasks/lingquN.png 1");
    EXPECT_EQ(currentRole().getStone(), 199 + 199 + 200 + 40);
    play("credit 0 200");
    EXPECT_EQ(state(), TASK_CLAIMED);
}

TEST_F(TasksScreen, RowsWithoutACurrentTaskAreLeftOut) {
    options.offline = true;
    play("skip-tutorials; hero 阿塔; open tasks");
    // Without a server time only the share and recharge rows remain, three texts each.
    EXPECT_THAT(texts(), testing::ElementsAre("分享到QQ", "10钻石", "未完成", "充200钻石返利",
                                              "40钻石  ", "未完成"));
}

}  // namespace
