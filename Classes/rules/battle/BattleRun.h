#pragma once

#include "rules/battle/BattleTables.h"
#include "rules/battle/Battlefield.h"
#include "rules/battle/Encounters.h"
#include "rules/battle/WinDrop.h"

/// One run of the current character through a dungeon floor, a second at a time:
///
///     BattleRun run(tables, floor);
///     while (!run.ended()) run.tick();
///
/// A won run pays its rewards, moves the frontier and tells the daily tasks by itself.
class BattleRun {
public:
    enum class Outcome { Running, Won, Lost };

    /// Makes the first encounter. The tables and the listener, if any, must outlive the run.
    BattleRun(const BattleTables& tables, int levelIndex, BattleListener* listener = nullptr);

    /// One second of the run; nothing once it has ended.
    void tick();

    Outcome outcome() const { return outcome_; }
    bool ended() const { return outcome_ != Outcome::Running; }
    /// Between two encounters.
    bool exploring() const { return iFightState == FightState::Exploring && !ended(); }
    int remainingTime() const { return iRemainTime; }
    const LevelData& level() const { return curLevelData; }
    const Battlefield& field() const { return field_; }
    const WinDrop& rewards() const { return winDrop; }

private:
    enum class FightState { Exploring, Wave, Event };

    /// Makes an encounter, and says which kind it is.
    FightState createMonster();
    void nextEncounter();
    /// Plays one round of the wave, or applies the explore event.
    void fightingAttact();
    void applyEvent(const Tansuo& event);
    void endWave();
    void win();

    int iLevelIndex;
    const LevelData& curLevelData;
    Battlefield field_;
    Encounters encounters_;
    WinDrop winDrop;
    const Tansuo* curTansuo = nullptr;

    Outcome outcome_ = Outcome::Running;
    FightState iFightState = FightState::Exploring;
    int iRemainTime;
    int encounterInterval_;
    int iSinceEncounter = 0;  ///< Seconds since the last encounter was made.
    int iNextEncounter = 0;   ///< The next one waits until that count has come this far.
};
