/*
 * Builds a monster from its table row by column position and keeps its HP and MP through a battle.
 * Both change through one helper that takes the amount to subtract and an upper limit. The dodge
 * and critical rolls compare a fresh draw with an attribute and leave the monster unchanged.
 */
#include "rules/battle/Monster.h"

#include "model/Random.h"

namespace {

// With a dodge of 80, a roll succeeds for 80 of 800 values, one time in ten.
constexpr int kRollRange = 800;
constexpr int kMPPerIntellect = 10;

}  // namespace

Monster::Monster(const MonsterData& row)
    : MonsterFields{.iid = row.number(0),
                    .sName = row.text(1),
                    .iLevel = row.number(2),
                    .iMaxHP = row.number(3),
                    .iMP = row.number(4),
                    .iStrength = row.number(5),
                    .iIntellect = row.number(6),
                    .iAgility = row.number(7),
                    .iDodge = row.number(8),
                    .iPhysicalAttack = row.number(9),
                    .iMagicAttack = row.number(10),
                    .iPhysicalDefence = row.number(11),
                    .iMagicDefence = row.number(12),
                    .iAttackType = row.number(13),
                    .iEXP = row.number(14),
                    .iGold = row.number(15),
                    .iSkillID = row.number(16),
                    .sDrop = row.text(17)} {
    iCurHP = iMaxHP;
}

Monster& Monster::operator=(const Monster& other) {
    // `vecChixubuff` lies outside the base, so the monster assigned to keeps its own effects until
    // `deletevecChixubuff` is called.
    MonsterFields::operator=(other);
    return *this;
}

bool Monster::addblood(int n) {
    iCurHP = reduced(iCurHP, n, iMaxHP);
    return iCurHP == 0;
}

void Monster::addMagic(int n) {
    // No column holds a maximum MP, so the limit is derived: an intellect of 12 gives 120.
    iMP = reduced(iMP, n, cappedProduct(kMPPerIntellect, iIntellect));
}

bool Monster::isShanbi() const {
    return rng::below(kRollRange) < iDodge;
}

bool Monster::isBaoji() const {
    return rng::below(kRollRange) < iAgility;
}
