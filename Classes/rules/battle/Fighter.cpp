/*
 * Gives the character and monsters one set of combat rules, although their stats live in different
 * types. `Fighter` picks the side, and the templates here read or change whichever sheet they are
 * handed. Buffs are applied and undone through the same `changeStats`, with the value negated for
 * the undo. Stamina is handled apart, since it affects only the character and carries HP with it.
 */
#include "rules/battle/Fighter.h"

namespace {

constexpr int kHPPerStamina = 10;

void add(int& stat, int change) {
    stat = cappedSum(stat, change);
}

// The character's attacks are floats and a monster's are whole numbers; these two overloads let
// `change` serve both.
void add(float& stat, int change) {
    stat += static_cast<float>(change);
}

template <class Sheet>
int statOf(const Sheet& sheet, int code) {
    switch (code) {
        case STAT_INTELLECT:
            return sheet.iIntellect;
        case STAT_STRENGTH:
            return sheet.iStrength;
        case STAT_AGILITY:
            return sheet.iAgility;
        case STAT_DODGE:
            return sheet.iDodge;
        case STAT_DEFENCES:
            return cappedSum(sheet.iPhysicalDefence, sheet.iMagicDefence);
        default:
            return 0;
    }
}

// The attacks are passed separately because their fields have different names in the two sheets.
// Kinds not listed, such as `BUFF_NONE`, change nothing.
template <class Sheet, class Attack>
void change(Sheet& sheet, Attack& physicalAttack, Attack& magicAttack, int kind, int by) {
    switch (kind) {
        case BUFF_INTELLECT:
            add(sheet.iIntellect, by);
            break;
        case BUFF_STRENGTH:
            add(sheet.iStrength, by);
            break;
        case BUFF_AGILITY:
            add(sheet.iAgility, by);
            break;
        case BUFF_ATTACK:
            add(physicalAttack, by);
            add(magicAttack, by);
            break;
        case BUFF_DEFENCE:
            add(sheet.iPhysicalDefence, by);
            add(sheet.iMagicDefence, by);
            break;
        default:
            break;
    }
}

}  // namespace

int Fighter::attack() const {
    // The character strikes with the better of its two attacks. A monster goes by its damage type,
    // and one that deals both uses the physical value.
    if (isRole()) return saturate(std::max(role_->fPhysicalAttack, role_->fMagicAttack));
    const int type = monster_->iAttackType;
    return type == DAMAGE_PHYSICAL || type == DAMAGE_BOTH ? monster_->iPhysicalAttack
                                                          : monster_->iMagicAttack;
}

int Fighter::physicalDefence() const {
    return isRole() ? role_->iPhysicalDefence : monster_->iPhysicalDefence;
}

int Fighter::magicDefence() const {
    return isRole() ? role_->iMagicDefence : monster_->iMagicDefence;
}

int Fighter::stat(int code) const {
    return isRole() ? statOf(*role_, code) : statOf(*monster_, code);
}

void Fighter::applyBuff(int kind, int value) const {
    changeStats(kind, value);
    if (isRole() && kind == BUFF_STAMINA) {
        // The negative product makes `reduced` add HP: 5 stamina brings 50.
        role_->iCurHP = reduced(role_->iCurHP, cappedProduct(-kHPPerStamina, value));
    }
}

void Fighter::undoBuff(int kind, int value) const {
    changeStats(kind, negated(value));
    // The stats are changed first, so `maxHP` already reflects the lost stamina. With a new
    // maximum of 500, 530 HP drops to 500, while 300 stays as it is.
    if (isRole() && kind == BUFF_STAMINA) role_->iCurHP = reduced(role_->iCurHP, 0, role_->maxHP());
}

void Fighter::changeStats(int kind, int by) const {
    if (!isRole()) {
        // Stamina falls through to the default case of `change`, so such a buff leaves a monster's
        // stats as they are.
        change(*monster_, monster_->iPhysicalAttack, monster_->iMagicAttack, kind, by);
    } else if (kind == BUFF_STAMINA) {
        add(role_->iStamina, by);
    } else {
        change(*role_, role_->fPhysicalAttack, role_->fMagicAttack, kind, by);
    }
}
