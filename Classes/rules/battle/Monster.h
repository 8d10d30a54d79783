#pragma once

#include <string_view>
#include <vector>

#include "model/Skill.h"
#include "rules/battle/BattleTables.h"

/// All of a monster but its running effects. The two texts are views of its table row.
struct MonsterFields {
    int iid = 0;
    std::string_view sName;
    int iLevel = 0;
    int iMaxHP = 0;
    int iMP = 0;
    int iStrength = 0;
    int iIntellect = 0;
    int iAgility = 0;
    int iDodge = 0;
    int iPhysicalAttack = 0;
    int iMagicAttack = 0;
    int iPhysicalDefence = 0;
    int iMagicDefence = 0;
    int iAttackType = 0;  ///< A `DamageKind`.
    int iEXP = 0;
    int iGold = 0;
    int iSkillID = 0;
    std::string_view sDrop;
    bool bDead = false;
    int iCurHP = 0;
};

/// One monster of a wave. As on `Roles`, `addblood` and `addMagic` *subtract* their argument.
struct Monster : MonsterFields {
    Monster() = default;
    /// `row` must outlive the monster and its copies.
    explicit Monster(const MonsterData& row);
    Monster(const Monster&) = default;
    /// Copies everything but the running effects.
    Monster& operator=(const Monster& other);

    /// True when no HP is left; the caller sets `bDead`.
    bool addblood(int n);
    void addMagic(int n);
    /// The dodge roll. Always draws once.
    bool isShanbi() const;
    /// The critical-hit roll. Always draws once.
    bool isBaoji() const;
    void deletevecChixubuff() { vecChixubuff.clear(); }

    std::vector<Skill> vecChixubuff;  ///< Its running effects.
};
