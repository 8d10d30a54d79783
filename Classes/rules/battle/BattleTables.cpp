/*
 * Loads the battle tables and finds rows in them, with row 0 as the answer to a failed lookup, so
 * callers get a reference in either case.
 */
#include "rules/battle/BattleTables.h"

#include "services/TableLoader.h"

BattleTables BattleTables::load() {
    BattleTables tables = loadLevels();
    tables.aTansuoData = loadTable<TansuoData>("tansuo.txt", kTansuoRows);
    tables.aMonsterData = loadTable<MonsterData>("monster.txt", kMonsterRows);
    return tables;
}

BattleTables BattleTables::loadLevels() {
    return {.aLevelData = loadTable<LevelData>("smalllevel.txt", kLevelRows)};
}

const LevelData& BattleTables::level(int index) const {
    // Floors count from 0 but their rows from 1: index 13 reads row 14, and -1 reads row 0.
    return aLevelData[index >= 0 && index < Roles::kFloorCount ? index + 1 : 0];
}

const MonsterData& BattleTables::monster(int id) const {
    const auto row = std::find_if(aMonsterData.begin() + 1, aMonsterData.end(),
                                  [id](const MonsterData& data) { return data.number(0) == id; });
    return row == aMonsterData.end() ? aMonsterData.front() : *row;
}
