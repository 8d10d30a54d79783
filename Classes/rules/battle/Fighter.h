#pragma once

#include <vector>

#include "model/Roles.h"
#include "rules/battle/BattleEvent.h"
#include "rules/battle/Monster.h"

/// Values of `Skill::iBuffKind`.
enum BuffKind {
    BUFF_NONE = 0,
    BUFF_STAMINA = 1,
    BUFF_ATTACK = 2,
    BUFF_INTELLECT = 4,
    BUFF_STRENGTH = 8,
    BUFF_AGILITY = 16,
    BUFF_DEFENCE = 32,
};

/// Values of `Skill::iPercentStat`.
enum SkillStat {
    STAT_INTELLECT = 1,
    STAT_STRENGTH = 2,
    STAT_AGILITY = 4,
    STAT_DODGE = 8,
    STAT_DEFENCES = 16,
};

/// A handle on the character or on a monster, so that a rule is written once for both sides.
class Fighter {
public:
    explicit Fighter(Roles& role) : role_(&role) {}
    Fighter(Monster& monster, int slot) : monster_(&monster), slot_(slot) {}

    bool isRole() const { return slot_ == Who::kRole; }
    Who who() const { return isRole() ? Who{} : Who{slot_, monster_->sName}; }

    /// Dead for good; a revived character never was.
    bool isDead() const { return isRole() ? role_->bDead : monster_->bDead; }
    void markDead() const { (isRole() ? role_->bDead : monster_->bDead) = true; }
    int hp() const { return isRole() ? role_->iCurHP : monster_->iCurHP; }
    /// True when no HP is left. A negative `n` heals.
    bool loseHP(int n) const { return isRole() ? role_->addBlood(n) : monster_->addblood(n); }
    void loseMP(int n) const { isRole() ? role_->addMagic(n) : monster_->addMagic(n); }

    bool rollDodge() const { return isRole() ? role_->isShanbi() : monster_->isShanbi(); }
    bool rollCritical() const { return isRole() ? role_->isBaoji() : monster_->isBaoji(); }

    /// The strength of its normal attack.
    int attack() const;
    int physicalDefence() const;
    int magicDefence() const;
    /// The value of a `SkillStat`; 0 for any other code.
    int stat(int code) const;

    std::vector<Skill>& effects() const {
        return isRole() ? role_->vecChixubuff : monster_->vecChixubuff;
    }
    /// Adds `value` to the stats of a `BuffKind`. Stamina brings its HP with it.
    void applyBuff(int kind, int value) const;
    /// Takes it off again. HP is lowered only as far as the new maximum.
    void undoBuff(int kind, int value) const;

private:
    void changeStats(int kind, int by) const;

    Roles* role_ = nullptr;
    Monster* monster_ = nullptr;
    int slot_ = Who::kRole;
};
