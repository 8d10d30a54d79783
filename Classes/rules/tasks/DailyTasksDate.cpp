/*
 * Builds tasks, tests them and pays their rewards. Each `isFinish` answers for one type of task
 * and is false for the others.
 */
#include "rules/tasks/DailyTasksDate.h"

#include "engine/core/Log.h"
#include "model/Roles.h"

DailyTasksDateEquipment* DailyTasksDateEquipment::create(int itemId, int count) {
    auto* item = engine::make<DailyTasksDateEquipment>();
    item->itemId = itemId;
    item->count = count;
    return item;
}

DailyTasksDate* DailyTasksDate::create(DailyTasksDateType type, std::string title, int coins,
                                       Items items) {
    // The level, the floor and the stones keep their defaults here. A level task needs `_level`
    // set afterwards, since -1 would count as reached at once.
    DailyTasksDate* task = create();
    task->type = type;
    task->title = std::move(title);
    task->coins = coins;
    task->items = std::move(items);
    return task;
}

bool DailyTasksDate::isFinish(int level) const {
    engine::log::debug("this->_level : %d  level : %d", _level, level);
    return type == TYPE_SHENGJI && level >= _level;
}

bool DailyTasksDate::isFinish(const std::string& name, const std::string& floor) const {
    const bool done = type == TYPE_FUBEN && name == fbName && floor == fbFloor;
    if (done) engine::log::debug("副本任务完成!");
    return done;
}

void DailyTasksDate::payTo(Roles& role) const {
    // Without this test the default of -1 would be passed on as a charge of 1.
    if (coins > 0) role.addCoin(-coins);
    if (stones > 0) role.addStone(-stones);
    for (const auto& item : items) role.addEquipment(item->itemId, item->count);
}
