#include "balance/Campaign.h"

#include <random>

#include "engine/platform/Settings.h"
#include "model/Config.h"
#include "model/Random.h"
#include "rules/battle/BattleRun.h"
#include "rules/tasks/DailyTasksDateInstance.h"

namespace balance {
namespace {

/// The tasks need to be told a time before any of them becomes current.
constexpr std::int32_t kAnyTime = 1'700'000'000;

Roles& startNewGame(const creation::Attributes& attributes, int seed) {
    while (!Config::getInstance()->listRoles.empty()) creation::deleteRole(0);
    engine::Settings::shared() = {};
    DailyTasksDateInstance::getInstance()->initDailyTasks(kAnyTime);
    engine::drainReleasePool();
    // Neighbouring states would make much the same first draws.
    rng::setState(std::mt19937_64(seed)());
    return creation::createRole("试玩者", 0, attributes);
}

}  // namespace

Campaign::Campaign(const BattleTables& tables, Playstyle style,
                   const creation::Attributes& attributes, int seed)
    : tables_(tables), role_(startNewGame(attributes, seed)), player_(std::move(style), role_) {}

void Campaign::advance() {
    const int floor = record_.floorsWon;
    DungeonRecord& dungeon = record_.dungeons[floor / kFloorsPerDungeon];
    const int coinsBefore = coinsEarned();

    ++dungeon.tries;
    dungeon.mostTries = std::max(dungeon.mostTries, defeatsInARow_ + 1);
    if (run(floor, dungeon)) {
        ++record_.floorsWon;
        defeatsInARow_ = 0;
    } else {
        ++dungeon.defeats;
        ++defeatsInARow_;
        if (floor > 0) run(floor - 1, dungeon);
    }
    dungeon.coinsEarned += coinsEarned() - coinsBefore;
    noteCharacter(dungeon);
}

bool Campaign::over() const {
    return record_.floorsWon == Roles::kFloorCount || defeatsInARow_ == kPatience;
}

bool Campaign::run(int floor, DungeonRecord& dungeon) {
    BattleRun battle(tables_, floor);
    for (; !battle.ended(); battle.tick()) {
        ++dungeon.seconds;
        ++record_.seconds;
    }
    player_.prepare();
    return battle.outcome() == BattleRun::Outcome::Won;
}

void Campaign::noteCharacter(DungeonRecord& dungeon) {
    record_.level = dungeon.level = role_.iLevel;
    dungeon.coins = role_.iCoin;
    dungeon.maxHP = role_.maxHP();
    dungeon.enhancement = 0;
    const auto worn = static_cast<double>(role_.vecBodyEquipment.size());
    for (const Equipment* piece : role_.vecBodyEquipment) {
        dungeon.enhancement += piece->qianghua / worn;
    }
}

}  // namespace balance
