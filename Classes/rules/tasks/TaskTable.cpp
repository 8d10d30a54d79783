/*
 * Fixed tables of rewards are turned into task records, each built by one helper that fills in the
 * item rewards and the stones. The recharge and share tasks are single calls returning the bare
 * record, while the sign-in, level and dungeon tasks come from loops that keep each record in a
 * counted reference, in table order. Together they give 1 + 1 + 7 + 11 + 12 × 3 = 56 records.
 */
#include "rules/tasks/TaskTable.h"

#include "engine/core/Format.h"
#include "model/Equipment.h"

namespace taskTable {
namespace {

using namespace items;
using engine::format;

struct Reward {
    int itemId;
    int count;
};

constexpr struct {
    const char* day;
    int stones;
} kSignIns[] = {{"一", 10}, {"二", 15}, {"三", 20}, {"四", 25}, {"五", 30}, {"六", 35}, {"七", 40}};

const struct {
    int level;
    int coins;
    int stones;
    // Item rewards as id and count, so {kSmallPotion, 5} is five small potions. The vector keeps
    // this table from being constexpr like the others.
    std::vector<Reward> items;
} kLevels[] = {
    {3, 500, -1, {{10, 1}}},
    {5, 500, -1, {{143, 1}}},
    {10, 0, 5, {{kSmallPotion, 5}}},
    {15, 0, 10, {{kEnhancementScroll, 5}}},
    {20, 0, 15, {{kSynthesisScroll, 5}}},
    {30, 0, 20, {{206, 1}, {271, 1}}},
    {40, 0, 30, {{kMediumPotion, 10}, {kEnhancementScroll, 5}}},
    {50, 0, 50, {{kLargePotion, 10}, {kEnhancementScroll, 5}, {kSynthesisScroll, 5}}},
    {60, 0, 60, {{kLargePotion, 10}, {kEnhancementScroll, 8}, {kSynthesisScroll, 5}}},
    {70, 0, 70, {{kLargePotion, 15}, {kEnhancementScroll, 8}, {kSynthesisScroll, 8}}},
    {80, 0, 80, {{kLargePotion, 20}, {kEnhancementScroll, 10}, {kSynthesisScroll, 10}}},
};

constexpr struct {
    const char* name;
    int potion;
    // Count of enhancement scrolls, given only on a floor with `withScrolls`; the count of potions
    // comes from the floor instead.
    int scrolls;
} kDungeons[] = {
    {"平息草原", kSmallPotion, 2},  {"怒焰裂谷", kSmallPotion, 2},  {"死亡矿井", kSmallPotion, 2},
    {"骷髅洞穴", kMediumPotion, 5}, {"影狼城堡", kMediumPotion, 5}, {"黑暗深渊", kMediumPotion, 5},
    {"冰川沼泽", kMediumPotion, 5}, {"黑石深渊", kLargePotion, 10}, {"石窟洞穴", kLargePotion, 10},
    {"妖怪深林", kLargePotion, 10}, {"黑石高塔", kLargePotion, 10}, {"高塔监狱", kLargePotion, 10},
};

constexpr struct {
    const char* name;
    // The bare numeral, since the title's format adds 层 itself; `name` is the full form kept in
    // the record.
    const char* inTitle;
    int potions;
    bool withScrolls;
} kFloors[] = {{"第3层", "三", 3, false}, {"第7层", "七", 5, false}, {"第12层", "十二", 5, true}};

DailyTasksDate* task(DailyTasksDateType type, std::string title, int coins, int stones,
                     const std::vector<Reward>& rewards = {}) {
    DailyTasksDate::Items items;
    for (const Reward& reward : rewards) {
        items.emplace_back(DailyTasksDateEquipment::create(reward.itemId, reward.count));
    }
    DailyTasksDate* record =
        DailyTasksDate::create(type, std::move(title), coins, std::move(items));
    // `create` takes no stones, so they are set on the finished record.
    record->stones = stones;
    return record;
}

}  // namespace

DailyTasksDate* recharge() {
    return task(TYPE_CHONGZHI, format("充%d钻石返利", kRechargeStones), 0, 40);
}

DailyTasksDate* share() {
    return task(TYPE_FENXIANGQQ, "分享到QQ", 0, 10);
}

Tasks signIns() {
    Tasks tasks;
    for (const auto& row : kSignIns) {
        tasks.emplace_back(
            task(TYPE_QIANDAO, format("连续签到第%s天奖励", row.day), 0, row.stones));
    }
    return tasks;
}

Tasks levels() {
    Tasks tasks;
    for (const auto& row : kLevels) {
        const std::string title = format("玩家等级达到%d级奖励", row.level);
        // `emplace_back` returns the stored reference, through which the level is written to the
        // record itself.
        tasks.emplace_back(task(TYPE_SHENGJI, title, row.coins, row.stones, row.items))->_level =
            row.level;
    }
    return tasks;
}

Tasks dungeons() {
    Tasks tasks;
    for (const auto& dungeon : kDungeons) {
        for (const auto& floor : kFloors) {
            // Dungeon and floor each supply half of a reward. 冰川沼泽 on 第12层 gives 5 medium potions
            // and 5 enhancement scrolls under the title 挑战冰川沼泽十二层奖励; on 第3层 it gives 3 medium
            // potions alone.
            std::vector<Reward> rewards{{dungeon.potion, floor.potions}};
            if (floor.withScrolls) rewards.push_back({kEnhancementScroll, dungeon.scrolls});
            const std::string title = format("挑战%s%s层奖励", dungeon.name, floor.inTitle);
            DailyTasksDate& record = *tasks.emplace_back(task(TYPE_FUBEN, title, 0, -1, rewards));
            record.fbName = dungeon.name;
            record.fbFloor = floor.name;
        }
    }
    return tasks;
}

}  // namespace taskTable
