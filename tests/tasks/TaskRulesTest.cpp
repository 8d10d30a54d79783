/*
 * Checks the daily task rules by restarting their manager at chosen server times and reading which
 * tasks are current, what they pay and what state they are in. startAt throws the manager away and
 * builds a new one, so what carries over between starts comes through the shared settings, which
 * some tests overwrite to set up a day, a streak or a list position. Order matters within a test,
 * because a start builds on the days and claims recorded before it.
 */
#include <algorithm>
#include <climits>

#include "engine/platform/Settings.h"
#include "rules/tasks/DailyTasksDateInstance.h"
#include "support/ModelFixture.h"

namespace {

constexpr int kDay = 86400;
// The first second of day 19700, the number that a start stores as RenWuTimes; one second earlier
// is still day 19699.
constexpr int kMidnight = 19700 * kDay - 8 * 3600;

/// The start of that day in UTC+8.
constexpr std::int64_t midnightOf(std::int64_t day) {
    // The 64-bit parameter keeps the product from overflowing: day 49710 gives 4,294,944,000 -
    // 28,800 = 4,294,915,200, more than a signed 32-bit int holds.
    return day * kDay - 8 * 3600;
}

/// The first second that signed 32 bits cannot hold, 2038-01-19 11:14:08 in UTC+8, and the first
/// that unsigned ones cannot, 2106-02-07 14:28:16.
constexpr std::int64_t kSignedEnd = std::int64_t{1} << 31;
constexpr std::int64_t kUnsignedEnd = std::int64_t{1} << 32;

class TaskRules : public ModelFixture {
protected:
    /// The manager of a character started at that time of the server's.
    static DailyTasksDateInstance& startAt(std::optional<std::int64_t> time) {
        DailyTasksDateInstance::destroyInstance();
        DailyTasksDateInstance& tasks = *DailyTasksDateInstance::getInstance();
        tasks.initDailyTasks(time);
        return tasks;
    }

    // The time counts from the `from` given to playDays; newDay is false where an earlier start
    // already fell on the same day.
    struct Start {
        std::int64_t time;
        int stones;  ///< The sign-in's reward.
        bool newDay;
    };

    /// Starts at each time in turn and claims the day's tasks.
    static void playDays(std::int64_t from, std::initializer_list<Start> starts) {
        for (const Start start : starts) {
            SCOPED_TRACE(start.time);
            DailyTasksDateInstance& tasks = startAt(from + start.time);
            // A failed ASSERT returns from playDays only, not from the test that called it.
            ASSERT_NE(tasks.curSignIn, nullptr);
            EXPECT_EQ(tasks.curSignIn->stones, start.stones);
            EXPECT_EQ(tasks.getStateQianDao(), start.newDay ? TASK_CLAIMABLE : TASK_CLAIMED);
            EXPECT_EQ(tasks.getStateFenXiangQQ(), start.newDay ? TASK_CLAIMABLE : TASK_CLAIMED);
            EXPECT_EQ(tasks.getStateChongZhi(), start.newDay ? TASK_OPEN : TASK_CLAIMED);
            tasks.lingQuQianDao();
            tasks.lingQuFenXiangQQ();
            // A new day leaves the recharge task open rather than claimable, yet this still marks
            // it claimed, as the next start on the same day expects.
            tasks.lingQuChongZhi();
            EXPECT_FALSE(tasks.canLingQu());
        }
    }

    Roles& role = addRole();
    engine::Settings& settings = engine::Settings::shared();
};

// The reward climbs by 5 stones a day from 10 to 40 and stays there on the eighth day. The last
// start skips a day, so the streak begins again at 10.
TEST_F(TaskRules, TheSignInStreakFollowsTheDaysOfPlay) {
    playDays(kMidnight, {Start{0, 10, true},
                         {kDay - 1, 10, false},
                         {kDay, 15, true},
                         {2 * kDay, 20, true},
                         {3 * kDay, 25, true},
                         {4 * kDay, 30, true},
                         {5 * kDay, 35, true},
                         {6 * kDay, 40, true},
                         {7 * kDay, 40, true},
                         {9 * kDay, 10, true}});
}

// Both limits fall in the middle of a day. The signed one comes 40,448 seconds into day 24855, so
// the starts on either side of it must both see 15 stones and no new day. The jump to day 49710
// breaks the streak, hence 10 again.
TEST_F(TaskRules, TheDaysTurnAtMidnightInUtc8Until2106AndBeyond) {
    playDays(0, {Start{midnightOf(24855) - 1, 10, true},
                 {midnightOf(24855), 15, true},
                 {kSignedEnd - 1, 15, false},
                 {kSignedEnd, 15, false},
                 {midnightOf(24856) - 1, 15, false},
                 {midnightOf(24856), 20, true},
                 {midnightOf(24856) + 6 * 3600 + 29 * 60, 20, false},
                 {midnightOf(49710), 10, true},
                 {kUnsignedEnd - 1, 10, false},
                 {kUnsignedEnd, 10, false},
                 {midnightOf(49711), 15, true}});
}

TEST_F(TaskRules, AFirstStartPastTheSignedEndOpensTheFirstDay) {
    for (const std::int64_t time : {kSignedEnd, midnightOf(24856) + 12 * 3600, kUnsignedEnd}) {
        // Forgets the last day played. The second time lies on day 24856, right after the first
        // one's 24855, and would otherwise carry the streak on to 15.
        settings.setInt("RenWuTimes", 0);
        playDays(time, {Start{0, 10, true}});
    }
}

TEST_F(TaskRules, AnyOneClaimableTaskLightsTheHubsMarker) {
    using Setter = void (DailyTasksDateInstance::*)(int);
    constexpr Setter kSetters[] = {
        &DailyTasksDateInstance::setStateQianDao, &DailyTasksDateInstance::setStateShengJi,
        &DailyTasksDateInstance::setStateFuBen, &DailyTasksDateInstance::setStateChongZhi,
        &DailyTasksDateInstance::setStateFenXiangQQ};
    DailyTasksDateInstance& tasks = startAt(kMidnight);
    for (const Setter claimable : kSetters) {
        for (const Setter setter : kSetters) (tasks.*setter)(TASK_CLAIMED);
        EXPECT_FALSE(tasks.canLingQu());
        (tasks.*claimable)(TASK_CLAIMABLE);
        // The subtraction binds tighter than <<, so a failure prints the index of the setter in
        // kSetters.
        EXPECT_TRUE(tasks.canLingQu()) << std::ranges::find(kSetters, claimable) - kSetters;
    }
}

TEST_F(TaskRules, AMissingOrEarlierTimeLeavesTheStatesAlone) {
    startAt(kMidnight).lingQuQianDao();

    const DailyTasksDateInstance& offline = startAt(std::nullopt);
    EXPECT_FALSE(offline.curSignIn || offline.curLevel || offline.curDungeon);
    // The first start left the share unclaimed, so there is still something to claim without any
    // current task from the three lists.
    EXPECT_TRUE(offline.canLingQu());
    EXPECT_EQ(settings.getInt("RenWuTimes"), 19700);

    // This falls on day 19699. The sign-in stays claimed and has no current task, but the stored
    // day does move back.
    const DailyTasksDateInstance& earlier = startAt(kMidnight - 1);
    EXPECT_TRUE(!earlier.curSignIn && earlier.curLevel && earlier.curDungeon);
    EXPECT_EQ(earlier.getStateQianDao(), TASK_CLAIMED);
    EXPECT_EQ(settings.getInt("RenWuTimes"), 19699);
}

TEST_F(TaskRules, LevelTasksArePaidInOrderUpToTheCharactersLevel) {
    for (int id = 1; id < Config::kItemRows; ++id) defineItem(id);
    defineItem(items::kEnhancementScroll).cItemClass = ITEM_QIANGHUA_MATERIAL;
    role.iPackGridNum = 0;
    DailyTasksDateInstance& tasks = startAt(kMidnight);

    struct Step {
        int level, claims, coins, stones;
    };
    // The claims are those of one step, while coins and stones are running totals: at level 19
    // three more claims take the coins from 500 to 1000 and the stones from 0 to 15.
    for (const Step step :
         {Step{2, 0, 0, 0}, {3, 1, 500, 0}, {19, 3, 1000, 15}, {80, 7, 1000, 340}}) {
        SCOPED_TRACE(step.level);
        tasks.finishShengJi(role.iLevel = step.level);
        int claims = 0;
        // One finishShengJi can lead to several claims, as the next task is claimable at once if
        // the level covers it. The bound of 20 ends the loop should the state never change.
        for (; tasks.getStateShengJi() == TASK_CLAIMABLE && claims < 20; ++claims) {
            tasks.claim(*tasks.curLevel);
        }
        EXPECT_EQ(claims, step.claims);
        EXPECT_EQ(role.getCoin(), step.coins);
        EXPECT_EQ(role.getStone(), step.stones);
    }
    EXPECT_EQ(role.findStack(items::kEnhancementScroll)->inum, 41);
    tasks.finishShengJi(99);
    EXPECT_EQ(tasks.getStateShengJi(), TASK_CLAIMED);
}

TEST_F(TaskRules, ADungeonTaskWaitsForItsFloorAndStaysClaimable) {
    DailyTasksDateInstance& tasks = startAt(kMidnight);
    // The right dungeon on the wrong floor and the right floor of the wrong dungeon both leave the
    // task open.
    tasks.finishFuBen("平息草原", "第7层");
    tasks.finishFuBen("怒焰裂谷", "第3层");
    EXPECT_EQ(tasks.getStateFuBen(), TASK_OPEN);

    tasks.finishFuBen("平息草原", "第3层");
    tasks.finishFuBen("平息草原", "第4层");
    EXPECT_EQ(tasks.getStateFuBen(), TASK_CLAIMABLE);

    tasks.claim(*tasks.curDungeon);
    EXPECT_EQ(tasks.curDungeon->title, "挑战平息草原七层奖励");
    // The run on floor 7 above came before this task was current, so it does not count towards it.
    EXPECT_EQ(tasks.getStateFuBen(), TASK_OPEN);
}

TEST_F(TaskRules, TheLastDungeonTaskStaysClaimed) {
    settings.setInt("FuBenRenWuNum", 35);
    startAt(kMidnight).lingQuFuBen();

    // Not even a new day and another win on its floor reopen the last task.
    DailyTasksDateInstance& tasks = startAt(kMidnight + kDay);
    tasks.finishFuBen("高塔监狱", "第12层");
    EXPECT_EQ(tasks.curDungeon->title, "挑战高塔监狱十二层奖励");
    EXPECT_EQ(tasks.getStateFuBen(), TASK_CLAIMED);
}

TEST_F(TaskRules, DamagedIndexesAndStreaksStayInsideTheirLists) {
    // Records the day, so that the starts in the loop are repeats of it and do not count as a new
    // day of play.
    startAt(kMidnight);
    for (const int stored : {INT_MIN, -1, 0, INT_MAX}) {
        SCOPED_TRACE(stored);
        for (const char* key : {"DengJiRenWuNum", "FuBenRenWuNum", "RenWuDengLuDays"}) {
            settings.setInt(key, stored);
        }
        DailyTasksDateInstance& tasks = startAt(kMidnight);
        const auto endOf = [&](const auto& list) {
            return (stored > 0 ? list.back() : list[0]).get();
        };
        EXPECT_EQ(tasks.curSignIn, endOf(tasks.vecSignIn));
        EXPECT_EQ(tasks.curLevel, endOf(tasks.vecLevel));
        EXPECT_EQ(tasks.curDungeon, endOf(tasks.vecDungeon));
        tasks.finishFuBen("平息草原", "第3层");
        // An index past the end stands for the last task already claimed, so it reads as claimed
        // although nothing here claims it.
        EXPECT_EQ(tasks.getStateFuBen(), stored > 0 ? TASK_CLAIMED : TASK_CLAIMABLE);
    }
}

}  // namespace
