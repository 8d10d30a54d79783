#pragma once

#include <vector>

#include "rules/battle/BattleTables.h"
#include "rules/battle/ListCells.h"
#include "rules/battle/Monster.h"
#include "rules/battle/Tansuo.h"
#include "rules/battle/WinDrop.h"

/// What can be met on one floor, read from the tables once, and the rolls that choose among it.
/// Events and drops whose ids lie outside their tables are left out.
class Encounters {
public:
    /// No wave is larger, whatever a table says.
    static constexpr int kWaveLimit = 99;

    Encounters(const BattleTables& tables, const LevelData& level);

    /// The first explore event to pass both of its rolls, or null.
    const Tansuo* rollEvent() const;
    /// Fills the empty `wave`, and adds its worth and at most one drop to `rewards`. A floor
    /// without monsters has no waves.
    void rollWave(std::vector<Monster>& wave, WinDrop& rewards);

private:
    struct Event {
        Tansuo tansuo;
        int chance;
    };
    struct Species {
        Monster monster;
        std::vector<IDAndChance> drops;
    };

    void rollDrop(WinDrop& rewards);

    std::vector<Event> events_;
    std::vector<Species> species_;
    int largestWave_;
    // Scratch space of a wave's rolls, kept to spare the allocations.
    std::vector<const Species*> met_;
    std::vector<int> candidates_;
};
