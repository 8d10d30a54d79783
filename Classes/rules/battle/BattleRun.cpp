/*
 * Drives a run one second at a time until it is won or lost. A tick first settles the fight or
 * explore event on even seconds, then makes the next encounter if it is due, and wins once the
 * time is used up. Fighting changes the battlefield's copy of the character, whereas the coins and
 * experience of explore events, and a win, reach the real one.
 */
#include "rules/battle/BattleRun.h"

#include "model/Config.h"
#include "model/Random.h"
#include "rules/battle/CombatRound.h"
#include "rules/battle/Effects.h"
#include "rules/tasks/DailyTasksDateInstance.h"

using Kind = BattleEvent::Kind;

namespace {

constexpr int kSecondsPerRound = 2;
/// The share of the character's HP and MP that comes back after each wave.
constexpr double kWaveRecovery = 0.05;

/// -7 to 7 seconds.
int firstJitter() {
    const int sign = rng::below(3) - 1;
    return sign * rng::below(8);
}

/// -8 to 8 seconds, and even.
int laterJitter() {
    return 2 * rng::below(9) - 8;
}

}  // namespace

BattleRun::BattleRun(const BattleTables& tables, int levelIndex, BattleListener* listener)
    : iLevelIndex(levelIndex),
      curLevelData(tables.level(levelIndex)),
      field_(listener),
      encounters_(tables, curLevelData),
      iRemainTime(curLevelData.duration()),
      encounterInterval_(curLevelData.encounterInterval()) {
    iNextEncounter = cappedSum(encounterInterval_, firstJitter());
    iFightState = createMonster();
}

void BattleRun::tick() {
    if (ended()) return;
    ++iSinceEncounter;
    iRemainTime = cappedDifference(iRemainTime, 1);

    // The count restarts with each later encounter, so a wave is fought at seconds 2, 4, 6 and so
    // on after it was made, and an explore event is settled at second 2.
    if (iFightState != FightState::Exploring && iSinceEncounter % kSecondsPerRound == 0) {
        fightingAttact();
        // This returns before the win below, so a death in the last second still loses the run.
        if (field_.lost()) {
            outcome_ = Outcome::Lost;
            return;
        }
        if (iFightState == FightState::Wave && field_.waveCleared()) endWave();
    }
    // A wave that outlasts `iNextEncounter` holds the next encounter back, which then comes in the
    // very tick that clears the wave.
    if (iFightState == FightState::Exploring && iSinceEncounter >= iNextEncounter) nextEncounter();
    if (iRemainTime <= 0) win();
}

BattleRun::FightState BattleRun::createMonster() {
    field_.listAllMonster.clear();
    curTansuo = encounters_.rollEvent();
    if (curTansuo) return FightState::Event;
    encounters_.rollWave(field_.listAllMonster, winDrop);
    return field_.listAllMonster.empty() ? FightState::Exploring : FightState::Wave;
}

void BattleRun::nextEncounter() {
    iFightState = createMonster();
    iNextEncounter = cappedSum(encounterInterval_, laterJitter());
    iSinceEncounter = 0;
    for (int slot = 0; slot < field_.waveSize(); ++slot) {
        const Monster& monster = field_.listAllMonster[slot];
        field_.report({.kind = Kind::Met,
                       .target = field_.monster(slot).who(),
                       .amount = monster.iCurHP,
                       .level = monster.iLevel});
    }
}

void BattleRun::fightingAttact() {
    if (iFightState == FightState::Wave) return playRound(field_);
    applyEvent(*curTansuo);
    iFightState = FightState::Exploring;
}

void BattleRun::applyEvent(const Tansuo& event) {
    field_.report({.kind = Kind::Explored, .text = event.sText});
    if (event.iType != TANSUO_GAIN && event.iType != TANSUO_LOSS) return;

    const bool gain = event.iType == TANSUO_GAIN;
    // `addMagic` and `addBlood` count a loss as positive, so a gain goes in negated: 30 MP gained
    // is passed as -30.
    const auto loss = [gain](int amount) { return gain ? negated(amount) : amount; };
    field_.fightRole.addMagic(loss(event.iMP));
    // Coins and experience go to the real character at once, whatever becomes of the run.
    currentRole().addCoin(loss(event.iCoin));
    currentRole().addEXP(loss(event.iEXP));
    if (gain) {
        field_.fightRole.addBlood(loss(event.iHP));
    } else {
        // A loss of HP goes through `hurt`, so that it can kill the character or set off the
        // revive.
        field_.hurt(field_.role(), event.iHP);
    }
}

void BattleRun::endWave() {
    iFightState = FightState::Exploring;
    field_.iRound = 0;
    // This comes before the recovery, because undoing a stamina buff can cut HP down to the new
    // maximum.
    effects::undoAll(field_.role());

    const Roles& role = currentRole();
    // The shares are taken of the real character's values, not of the battle copy's: 1000 HP gives
    // back 50, however wounded the copy is.
    const int hp = saturate(role.iCurHP * kWaveRecovery);
    const int mp = saturate(role.iCurMP * kWaveRecovery);
    field_.fightRole.addBlood(-hp);
    field_.fightRole.addMagic(-mp);
    field_.reportRecovery(hp, mp);
}

void BattleRun::win() {
    outcome_ = Outcome::Won;
    field_.listAllMonster.clear();
    field_.report({.kind = Kind::Won});
    winDrop.pay(field_);

    Roles& role = currentRole();
    role.iLastLevel = iLevelIndex;
    // Only a win on the frontier moves it: with `iUnlockLevel` at 14, winning floor 14 makes it
    // 15, and winning floor 9 leaves it alone.
    if (role.iUnlockLevel == iLevelIndex) role.iUnlockLevel = cappedSum(iLevelIndex, 1);
    DailyTasksDateInstance::getInstance()->finishFuBen(curLevelData.dungeonName(),
                                                       curLevelData.floorName());
}
