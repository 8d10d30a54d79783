#pragma once

#include <cstdint>
#include <optional>

#include "rules/tasks/TaskTable.h"

/// The state of one of the five current tasks, as the settings store keeps it.
enum TaskState { TASK_OPEN, TASK_CLAIMABLE, TASK_CLAIMED };

/// The daily-task manager. Progress lives in the settings store and belongs to the device, so all
/// characters share it. The day only changes when a manager is built.
class DailyTasksDateInstance : public engine::Counted {
public:
    /// The manager. Building it waits for the time server.
    static DailyTasksDateInstance* getInstance();
    static void destroyInstance() { sharedDailyTasksDateInstance = nullptr; }
    static DailyTasksDateInstance* create() { return engine::make<DailyTasksDateInstance>(); }

    /// The day change, for that time of the server's. Without a time no task becomes current.
    void initDailyTasks(std::optional<std::int64_t> serverTime);

    /// Whether any task is waiting to be claimed.
    bool canLingQu() const;

    int getStateQianDao() const;
    int getStateShengJi() const;
    int getStateFuBen() const;
    int getStateChongZhi() const;
    int getStateFenXiangQQ() const;
    void setStateQianDao(int state);
    void setStateShengJi(int state);
    void setStateFuBen(int state);
    void setStateChongZhi(int state);
    void setStateFenXiangQQ(int state);

    /// A floor was won. A task that is waiting to be claimed stays so.
    void finishFuBen(const std::string& name, const std::string& floor);
    /// Judges the level task by that level.
    void finishShengJi(int level);
    void finishChongZhi();
    /// Stones were bought; enough of them at once finish the recharge task. Builds the manager only
    /// then.
    static void recordPurchase(int stones);

    /// Pays a task's reward to the current character and marks its kind of task as claimed.
    void claim(const DailyTasksDate& task);
    void lingQuQianDao() { setStateQianDao(TASK_CLAIMED); }
    void lingQuChongZhi() { setStateChongZhi(TASK_CLAIMED); }
    void lingQuFenXiangQQ() { setStateFenXiangQQ(TASK_CLAIMED); }
    /// These two move on to the next task of their lists.
    void lingQuShengJi();
    void lingQuFuBen();

    // Null until a day change sets them.
    DailyTasksDate* curSignIn = nullptr;
    DailyTasksDate* curLevel = nullptr;
    DailyTasksDate* curDungeon = nullptr;

    engine::Ref<DailyTasksDate> taskRecharge;
    engine::Ref<DailyTasksDate> taskShare;
    taskTable::Tasks vecSignIn;
    taskTable::Tasks vecLevel;
    taskTable::Tasks vecDungeon;

private:
    bool setUp() override;
    void initDailyTasksDate();

    static inline engine::Ref<DailyTasksDateInstance> sharedDailyTasksDateInstance;
};
