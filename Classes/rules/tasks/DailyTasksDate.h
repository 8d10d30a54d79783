#pragma once

#include <string>
#include <vector>

#include "engine/core/Counted.h"

class Roles;

enum DailyTasksDateType {
    TYPE_NONE,
    TYPE_QIANDAO,     ///< Sign-in.
    TYPE_SHENGJI,     ///< Reaching a level.
    TYPE_FUBEN,       ///< Winning a floor.
    TYPE_CHONGZHI,    ///< Recharge.
    TYPE_FENXIANGQQ,  ///< Share.
};

/// One item of a task's reward.
struct DailyTasksDateEquipment : engine::Counted {
    static DailyTasksDateEquipment* create(int itemId = -1, int count = -1);

    int itemId = -1;
    int count = -1;
};

/// One task and its reward.
struct DailyTasksDate : engine::Counted {
    using Items = std::vector<engine::Ref<DailyTasksDateEquipment>>;

    static DailyTasksDate* create() { return engine::make<DailyTasksDate>(); }
    static DailyTasksDate* create(DailyTasksDateType type, std::string title, int coins,
                                  Items items);

    /// Whether this is a level task that a character of that level has done.
    bool isFinish(int level) const;
    /// Whether this is the dungeon task of that floor.
    bool isFinish(const std::string& name, const std::string& floor) const;

    /// Gives the reward to the current character, whatever room its bag has.
    void payTo(Roles& role) const;

    DailyTasksDateType type = TYPE_NONE;
    std::string title;
    int _level = -1;
    std::string fbName;
    std::string fbFloor;
    int coins = -1;   ///< Paid only when above 0.
    int stones = -1;  ///< The same.
    Items items;
};
