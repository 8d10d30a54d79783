/*
 * Leads the daily tasks through open, claimable and claimed. Building the manager fills the task
 * lists and then applies the day change, which starts the sign-in, recharge and share tasks
 * afresh. Level and dungeon tasks are worked through in order instead, from a stored index that a
 * new day leaves alone. The `finish` methods make a task claimable, and `claim` pays it and moves
 * its state on.
 */
#include "rules/tasks/DailyTasksDateInstance.h"

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "model/Config.h"
#include "rules/ServerDay.h"
#include "services/TimeService.h"

namespace {

// These keys name saved progress, so changing one loses the value stored under the old name.
constexpr const char* kLastDay = "RenWuTimes";
constexpr const char* kStreak = "RenWuDengLuDays";
constexpr const char* kSignInState = "QianDaoRenWu";
constexpr const char* kRechargeState = "ChongZhiRenWu";
constexpr const char* kShareState = "FenXiangQQRenWu";
constexpr const char* kLevelState = "DengJiRenWu";
constexpr const char* kLevelIndex = "DengJiRenWuNum";
constexpr const char* kDungeonState = "FuBenRenWu";
constexpr const char* kDungeonIndex = "FuBenRenWuNum";

engine::Settings& settings() {
    return engine::Settings::shared();
}

/// A stored position in a list: from 0 to its size, which means that all are claimed.
int storedIndex(const char* key, const taskTable::Tasks& tasks) {
    // The clamp keeps a damaged value usable: in a list of 10, -3 becomes 0 and 14 becomes 10.
    return std::clamp(settings().getInt(key), 0, static_cast<int>(tasks.size()));
}

/// The task at `index`, or the last one for an index beyond it.
DailyTasksDate* atOrLast(const taskTable::Tasks& tasks, int index) {
    // The list must not be empty, or the size minus 1 wraps round. In a list of 7, index 9 gives
    // the task at 6.
    return tasks[std::min<std::size_t>(index, tasks.size() - 1)].get();
}

}  // namespace

DailyTasksDateInstance* DailyTasksDateInstance::getInstance() {
    if (!sharedDailyTasksDateInstance) sharedDailyTasksDateInstance = create();
    return sharedDailyTasksDateInstance.get();
}

bool DailyTasksDateInstance::setUp() {
    // The lists come first, because the day change picks the current tasks out of them.
    initDailyTasksDate();
    initDailyTasks(queryServerTime());
    return true;
}

void DailyTasksDateInstance::initDailyTasksDate() {
    taskRecharge = taskTable::recharge();
    taskShare = taskTable::share();
    vecSignIn = taskTable::signIns();
    vecLevel = taskTable::levels();
    vecDungeon = taskTable::dungeons();
}

void DailyTasksDateInstance::initDailyTasks(std::optional<std::int64_t> serverTime) {
    if (!serverTime) return engine::log::debug("超时了");
    engine::log::debug("getTime:%ld", serverDay::shifted(*serverTime));
    const int today = serverDay::numberOf(*serverTime);
    const int daysPassed = cappedDifference(today, settings().getInt(kLastDay));
    settings().setInt(kLastDay, today);
    curLevel = atOrLast(vecLevel, storedIndex(kLevelIndex, vecLevel));
    curDungeon = atOrLast(vecDungeon, storedIndex(kDungeonIndex, vecDungeon));
    // When the stored day is later than today, the streak and the states stay as they are and
    // `curSignIn` is not set.
    if (daysPassed < 0) return;

    int streak = std::max(1, settings().getInt(kStreak, 1));
    if (daysPassed > 0) {
        // Only the very next day lengthens the streak: after day 100, day 101 turns 4 into 5,
        // while day 103 starts again at 1.
        streak = daysPassed == 1 ? cappedSum(streak, 1) : 1;
        settings().setInt(kStreak, streak);
        setStateQianDao(TASK_CLAIMABLE);
        setStateChongZhi(TASK_OPEN);
        setStateFenXiangQQ(TASK_CLAIMABLE);
    }
    // The streak counts from 1 and positions from 0. A streak longer than the list stays on its
    // last reward.
    curSignIn = atOrLast(vecSignIn, streak - 1);
}

bool DailyTasksDateInstance::canLingQu() const {
    return getStateChongZhi() == TASK_CLAIMABLE || getStateFuBen() == TASK_CLAIMABLE ||
           getStateQianDao() == TASK_CLAIMABLE || getStateShengJi() == TASK_CLAIMABLE ||
           getStateFenXiangQQ() == TASK_CLAIMABLE;
}

int DailyTasksDateInstance::getStateQianDao() const {
    const int state = settings().getInt(kSignInState);
    engine::log::debug("QianDaoRenWu  %d", state);
    return state;
}

int DailyTasksDateInstance::getStateShengJi() const {
    return settings().getInt(kLevelState);
}

int DailyTasksDateInstance::getStateFuBen() const {
    return settings().getInt(kDungeonState);
}

int DailyTasksDateInstance::getStateChongZhi() const {
    return settings().getInt(kRechargeState);
}

int DailyTasksDateInstance::getStateFenXiangQQ() const {
    return settings().getInt(kShareState);
}

void DailyTasksDateInstance::setStateQianDao(int state) {
    settings().setInt(kSignInState, state);
}

void DailyTasksDateInstance::setStateShengJi(int state) {
    settings().setInt(kLevelState, state);
}

void DailyTasksDateInstance::setStateFuBen(int state) {
    settings().setInt(kDungeonState, state);
}

void DailyTasksDateInstance::setStateChongZhi(int state) {
    settings().setInt(kRechargeState, state);
}

void DailyTasksDateInstance::setStateFenXiangQQ(int state) {
    settings().setInt(kShareState, state);
}

void DailyTasksDateInstance::finishFuBen(const std::string& name, const std::string& floor) {
    const int index = storedIndex(kDungeonIndex, vecDungeon);
    // An index equal to the size names no task, so it must be caught before the list is read.
    if (index == std::ssize(vecDungeon)) return setStateFuBen(TASK_CLAIMED);
    const bool done = vecDungeon[index]->isFinish(name, floor) || getStateFuBen() == TASK_CLAIMABLE;
    setStateFuBen(done ? TASK_CLAIMABLE : TASK_OPEN);
}

void DailyTasksDateInstance::finishShengJi(int level) {
    const int index = storedIndex(kLevelIndex, vecLevel);
    if (index == std::ssize(vecLevel)) {
        engine::log::debug("finishShengJi 升级任务已全部完成");
        return setStateShengJi(TASK_CLAIMED);
    }
    // Unlike the dungeon task, this one can go back to open: a level 10 task that a level 12
    // character made claimable reopens when a level 5 character is judged.
    const TaskState state = vecLevel[index]->isFinish(level) ? TASK_CLAIMABLE : TASK_OPEN;
    setStateShengJi(state);
    engine::log::debug("finishShengJi : %d", state);
}

void DailyTasksDateInstance::finishChongZhi() {
    // A claimed task stays claimed, so a second purchase on the same day earns no second reward.
    if (getStateChongZhi() == TASK_OPEN) setStateChongZhi(TASK_CLAIMABLE);
}

void DailyTasksDateInstance::recordPurchase(int stones) {
    // Building the manager may bring a day change that reopens the recharge task, so the purchase
    // is marked after it.
    if (stones >= taskTable::kRechargeStones) getInstance()->finishChongZhi();
}

void DailyTasksDateInstance::claim(const DailyTasksDate& task) {
    // The state is not tested here, so the caller must pass a claimable task. Level and dungeon
    // progress moves on from the stored index, whichever task of the list was paid.
    task.payTo(currentRole());
    switch (task.type) {
        case TYPE_QIANDAO:
            return lingQuQianDao();
        case TYPE_SHENGJI:
            return lingQuShengJi();
        case TYPE_FUBEN:
            return lingQuFuBen();
        case TYPE_CHONGZHI:
            return lingQuChongZhi();
        case TYPE_FENXIANGQQ:
            return lingQuFenXiangQQ();
        case TYPE_NONE:
            return;
    }
}

void DailyTasksDateInstance::lingQuShengJi() {
    const int next = storedIndex(kLevelIndex, vecLevel) + 1;
    // Must be stored before `finishShengJi` runs, which reads the index back to find the new task.
    // A character already at that task's level can claim it at once.
    settings().setInt(kLevelIndex, next);
    if (next >= std::ssize(vecLevel)) return setStateShengJi(TASK_CLAIMED);
    curLevel = vecLevel[next].get();
    engine::log::debug("等级任务提升到 : %s num->%d", curLevel->title, next);
    finishShengJi(currentRole().iLevel);
}

void DailyTasksDateInstance::lingQuFuBen() {
    const int next = storedIndex(kDungeonIndex, vecDungeon) + 1;
    if (next <= std::ssize(vecDungeon)) settings().setInt(kDungeonIndex, next);
    if (next >= std::ssize(vecDungeon)) return setStateFuBen(TASK_CLAIMED);
    curDungeon = vecDungeon[next].get();
    // Earlier wins do not count for the new task; its floor has to be won from here on.
    setStateFuBen(TASK_OPEN);
}
