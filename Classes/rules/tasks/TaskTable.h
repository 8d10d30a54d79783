#pragma once

#include "rules/tasks/DailyTasksDate.h"

/// Makes the records of the game's 56 tasks.
namespace taskTable {

using Tasks = std::vector<engine::Ref<DailyTasksDate>>;

/// One purchase of at least this many stones finishes the recharge task.
inline constexpr int kRechargeStones = 200;

DailyTasksDate* recharge();
DailyTasksDate* share();
/// Day 1 first.
Tasks signIns();
/// In the order in which they are taken.
Tasks levels();
Tasks dungeons();

}  // namespace taskTable
