#pragma once

#include <vector>

#include "model/Roles.h"
#include "rules/battle/BattleEvent.h"
#include "rules/battle/Fighter.h"
#include "rules/battle/Monster.h"

/// Bits of `Skill::cEffectFlags`. `EFFECT_REVIVE` counts only when it stands alone.
enum EffectFlag { EFFECT_INSTANT = 1, EFFECT_TIMED = 2, EFFECT_STATUS = 4, EFFECT_REVIVE = 8 };

/// Those who fight in a run, and what their deaths lead to.
class Battlefield {
public:
    /// Refreshes the current character and copies it, which draws 20 numbers.
    explicit Battlefield(BattleListener* listener = nullptr);

    Fighter role() { return Fighter(fightRole); }
    Fighter monster(int slot) { return {listAllMonster[slot], slot}; }
    int waveSize() const { return static_cast<int>(listAllMonster.size()); }
    bool waveCleared() const;
    bool lost() const { return fightRole.bDead; }

    /// Takes `n` HP off `victim`. True when that killed it, even if a revive followed.
    bool hurt(Fighter victim, int n);
    /// Tries the revive skill on the bar, which fires once in a run at most.
    bool roleFuhuo();

    void report(BattleEvent event) const {
        if (!listener_) return;
        event.round = iRound;
        listener_->onBattleEvent(event);
    }
    void reportRecovery(int hp, int mp) const;

    Roles fightRole;                      ///< The battle's copy of the character.
    std::vector<Monster> listAllMonster;  ///< The present wave, its dead included.
    int iRound = 0;                       ///< Rounds fought against it.
    bool bFuhuo = false;                  ///< The revive has fired.

private:
    BattleListener* listener_;
};
