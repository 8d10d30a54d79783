/*
 * Reads what a floor can offer once, then rolls explore events, waves and drops from it. The
 * constructor turns the floor's list cells into events and species, which stay unchanged
 * afterwards, so the pointers that `rollEvent` returns and `met_` holds remain good as long as
 * this object does. `rollWave` picks the monsters, books their worth and leaves them in `met_` for
 * `rollDrop`.
 */
#include "rules/battle/Encounters.h"

#include "model/Config.h"
#include "model/Random.h"

namespace {

// An event's chance must beat a roll against each of these in turn.
constexpr int kFirstEventRange = 100;
constexpr int kSecondEventRange = 60;
constexpr int kDropRange = 1000;

std::vector<IDAndChance> pairsWithin(std::string_view cell, int rows) {
    std::vector<IDAndChance> pairs = myDoubleAToI(std::string(cell));
    // Row 0 is the header, so ids start at 1: with 54 rows, 1 to 53 are kept.
    std::erase_if(pairs, [rows](IDAndChance pair) { return pair.id < 1 || pair.id >= rows; });
    return pairs;
}

template <class T>
const T& pick(const std::vector<T>& choices) {
    return choices[rng::below(static_cast<int>(choices.size()))];
}

}  // namespace

Encounters::Encounters(const BattleTables& tables, const LevelData& level)
    : largestWave_(std::clamp(level.largestWave(), 1, kWaveLimit)) {
    for (const IDAndChance event : pairsWithin(level.eventList(), BattleTables::kTansuoRows)) {
        events_.push_back({Tansuo(tables.aTansuoData[event.id]), event.chance});
    }
    for (const int id : myBLineATOI(level.monsterList())) {
        const Monster monster(tables.monster(id));
        species_.push_back({monster, pairsWithin(monster.sDrop, Config::kItemRows)});
    }
}

const Tansuo* Encounters::rollEvent() const {
    for (const Event& event : events_) {
        // A chance of 30 passes 30 in 100 and then 30 in 60, or 15% in all. Events earlier in the
        // list go first, and the second draw is made only after the first succeeds.
        if (rng::below(kFirstEventRange) < event.chance &&
            rng::below(kSecondEventRange) < event.chance) {
            return &event.tansuo;
        }
    }
    return nullptr;
}

void Encounters::rollWave(std::vector<Monster>& wave, WinDrop& rewards) {
    // Without this, `pick` would have to choose from an empty list.
    if (species_.empty()) return;
    met_.resize(rng::below(largestWave_) + 1);
    for (const Species*& species : met_) {
        species = &pick(species_);
        wave.push_back(species->monster);
        // A monster pays for being met, not for being killed.
        rewards.iGold = cappedSum(rewards.iGold, species->monster.iGold);
        rewards.iEXP = cappedSum(rewards.iEXP, species->monster.iEXP);
    }
    rollDrop(rewards);
}

void Encounters::rollDrop(WinDrop& rewards) {
    candidates_.clear();
    for (const Species* species : met_) {
        for (const IDAndChance drop : species->drops) {
            // Each monster met rolls for each of its own drops, so an item that comes up twice is
            // twice as likely to be picked.
            if (rng::below(kDropRange) < drop.chance) candidates_.push_back(drop.id);
        }
    }
    // The coin is tossed even without candidates, so half of all waves drop nothing whatever their
    // monsters rolled.
    if (rng::below(2) == 1 && !candidates_.empty()) rewards.vecItemID.push_back(pick(candidates_));
}
