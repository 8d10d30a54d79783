/*
 * Plays out a skill in a fixed order: MP cost, announcement, instant amount, then timed buff and
 * status. The instant amount is worked out once from the caster and lands on the caster, the faced
 * opponent or the living monsters of the wave. The event carries it with the skill's sign, which
 * is negated again for the fighters' methods, since those subtract. An instant amount is reported
 * before it changes the points.
 */
#include "rules/battle/SkillCast.h"

#include "rules/battle/Effects.h"

using Kind = BattleEvent::Kind;
using Points = BattleEvent::Points;

namespace {

enum AmountFlag { AMOUNT_FIXED = 1, AMOUNT_PERCENT = 2 };

constexpr int kPointTypeHP = 1;
constexpr int kPointTypeMP = 2;
constexpr int kTargetSelf = 1;
constexpr int kPolarityBenefit = 1;
constexpr int kAreaAll = 1;

// Both flags may be set, and the parts then add up before multiplying: a fixed 20 plus 40 percent
// of a stat of 150 is 80, and a multiple of 2 makes it 160.
int instantAmount(const Skill& skill, Fighter caster) {
    int amount = skill.cAmountFlags & AMOUNT_FIXED ? skill.iFixedAmount : 0;
    if (skill.cAmountFlags & AMOUNT_PERCENT) {
        amount = saturate(amount + caster.stat(skill.iPercentStat) * (skill.iPercent / 100.0));
    }
    return cappedProduct(amount, skill.iMultiple);
}

/// The share of a skill's damage that gets through a magic defence.
double shareThrough(int magicDefence) {
    const double divisor = magicDefence + 100.0;
    // A defence of 100 lets half through and one of 0 lets everything through. A defence of -100
    // would divide by zero, so it counts as no defence.
    return divisor == 0 ? 1 : 1 - magicDefence / divisor;
}

/// What the skill's instant amount is about to do to `target`.
BattleEvent landing(Kind kind, const Skill& skill, Fighter target, int amount) {
    return {.kind = kind,
            .target = target.who(),
            .amount = amount,
            .change = withPolarity(skill, amount),
            .points = skill.iPointType == kPointTypeHP   ? Points::HP
                      : skill.iPointType == kPointTypeMP ? Points::MP
                                                         : Points::Neither};
}

void landOnSelf(Battlefield& field, const Skill& skill, Fighter caster, int amount) {
    const BattleEvent event = landing(Kind::SelfCast, skill, caster, amount);
    field.report(event);
    // A caster who takes its own last HP lives on until its next hit.
    if (event.points == Points::HP) caster.loseHP(negated(event.change));
    if (event.points == Points::MP) caster.loseMP(negated(event.change));
}

void landOnEnemy(Battlefield& field, const Skill& skill, Fighter enemy, int amount, double share) {
    BattleEvent event = landing(Kind::EnemyCast, skill, enemy, amount);
    const int loss = negated(event.change);
    // With a loss of 80 and a defence of 60 the share is 1 - 60 / 160 = 0.625, and 50 HP are lost.
    const int damage = saturate(loss * share);
    // Only over the character does the rising number allow for the defence.
    if (event.points == Points::HP && enemy.isRole()) event.change = negated(damage);
    field.report(event);
    if (event.points == Points::HP) field.hurt(enemy, damage);
    // The defence softens HP damage but not this: MP falls by the full loss.
    if (event.points == Points::MP) enemy.loseMP(loss);
}

void castInstant(Battlefield& field, const Skill& skill, Fighter caster, Fighter opponent) {
    const int amount = instantAmount(skill, caster);
    if (skill.iTarget == kTargetSelf) return landOnSelf(field, skill, caster, amount);

    // The faced monster's defence stands for its whole wave.
    const double share = shareThrough(opponent.magicDefence());
    // The area counts only when the character casts; a monster's skill has a single opponent to
    // hit.
    if (!caster.isRole() || skill.iArea != kAreaAll) {
        return landOnEnemy(field, skill, opponent, amount, share);
    }
    for (int slot = 0; slot < field.waveSize(); ++slot) {
        const Fighter monster = field.monster(slot);
        // Monsters already dead are passed over, so they are neither reported nor hurt again.
        if (!monster.isDead()) landOnEnemy(field, skill, monster, amount, share);
    }
}

}  // namespace

void castSkill(Battlefield& field, const Skill& skill, Fighter caster, Fighter opponent) {
    if (caster.isRole()) caster.loseMP(skill.iMPCost);
    field.report({.kind = Kind::Cast, .actor = caster.who(), .text = skill.sName});
    if (skill.cEffectFlags & EFFECT_INSTANT) castInstant(field, skill, caster, opponent);
    // The instant amount may have ended the battle, in which case no buff or status may follow.
    if (field.lost()) return;
    if (skill.cEffectFlags & EFFECT_TIMED && skill.iTarget == kTargetSelf) {
        effects::addBuff(caster, skill);
    }
    if (skill.cEffectFlags & EFFECT_STATUS) effects::addStatus(caster, opponent, skill);
}

int withPolarity(const Skill& skill, int value) {
    // A change of 30 stays 30 for a benefit and becomes -30 for harm; `loseHP(negated(change))`
    // then heals or hurts.
    return skill.iPolarity == kPolarityBenefit ? value : negated(value);
}
