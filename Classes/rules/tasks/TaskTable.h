#pragma once

#include "rules/tasks/DailyTasksDate.h"

/// Makes the records of the game's 56 tasks.
namespace taskTable {

using Tasks = std::vector<engine::Ref<DailyTasksDate>>;

DailyTasksDate* recharge();
DailyTasksDate* share();
/// Day 1 first.
Tasks signIns();
/// In the order in which they are taken.
Tasks levels();
Tasks dungeons();

}  // namespace taskTable
