#pragma once

#include <vector>

#include "model/Roles.h"
#include "model/TableRow.h"

/// One raw row of "smalllevel.txt": a dungeon floor.
struct LevelData : TableRow<8> {
    using TableRow::TableRow;

    const std::string& dungeonName() const { return text(1); }
    const std::string& floorName() const { return text(2); }
    int duration() const { return number(3); }
    const std::string& monsterList() const { return text(4); }
    int largestWave() const { return number(5); }
    int encounterInterval() const { return number(6); }
    const std::string& eventList() const { return text(7); }
};

/// One raw row of "tansuo.txt": an explore event.
using TansuoData = TableRow<8>;
/// One raw row of "monster.txt".
using MonsterData = TableRow<18>;

/// The tables of floors, explore events and monsters. Any number of runs can share them.
struct BattleTables {
    // Row 0 stands for the header line and stays empty.
    static constexpr int kLevelRows = Roles::kFloorCount + 1;
    static constexpr int kTansuoRows = 54;
    static constexpr int kMonsterRows = 163;

    /// Reads all three packaged tables.
    static BattleTables load();
    /// Reads the floors alone.
    static BattleTables loadLevels();

    /// The row of dungeon x 12 + floor; an empty one for an index outside the table.
    const LevelData& level(int index) const;
    /// The first row that holds a monster id; an empty one when none does.
    const MonsterData& monster(int id) const;

    std::vector<LevelData> aLevelData{kLevelRows};
    std::vector<TansuoData> aTansuoData{kTansuoRows};
    std::vector<MonsterData> aMonsterData{kMonsterRows};
};
