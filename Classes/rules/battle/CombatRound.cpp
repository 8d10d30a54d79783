/*
 * Plays a round of normal attacks and skills between the character and the wave. The character's
 * effects tick once at the start; then each living monster, in slot order, ticks its own, may take
 * the character's one action, and acts in its turn. A fighter casts the skill its roll chooses, or
 * else attacks. Draws are made in a fixed order that replays rely on, so moving a roll changes
 * every later result.
 */
#include "rules/battle/CombatRound.h"

#include "model/Config.h"
#include "model/Random.h"
#include "rules/battle/Effects.h"
#include "rules/battle/SkillCast.h"

using Kind = BattleEvent::Kind;

namespace {

// A skill's chance is rolled against these.
constexpr int kRoleCastRange = 150;
// A monster's `iChance` of 50 means 50 in 250, or 20%, where the same value on the character's bar
// means 50 in 150.
constexpr int kMonsterCastRange = 250;

/// The first skill of the bar whose roll succeeds, unless it costs more than `mp`.
const Skill* chooseRoleSkill(int mp) {
    const Config& config = *Config::getInstance();
    for (const int id : config.pCurRole->vecJinenglan) {
        const Skill& skill = config.skill(id);
        if (!Skill::isRecord(id) || skill.cEffectFlags == EFFECT_REVIVE) continue;
        // Bar order is priority. The first success settles the choice: if it costs too much, no
        // later skill is tried and the character attacks normally.
        if (rng::below(kRoleCastRange) < skill.iChance)
            return mp < skill.iMPCost ? nullptr : &skill;
    }
    return nullptr;
}

const Skill* chooseMonsterSkill(const Monster& monster) {
    if (!Skill::isRecord(monster.iSkillID)) return nullptr;
    const Skill& skill = Config::getInstance()->skill(monster.iSkillID);
    return rng::below(kMonsterCastRange) < skill.iChance ? &skill : nullptr;
}

void attack(Battlefield& field, Fighter attacker, Fighter target) {
    // Damage is drawn before the dodge, so a dodged attack uses up that draw as well. The critical
    // roll is made only when the dodge fails.
    int damage = rollDamage(attacker.attack(), target.physicalDefence());
    Kind kind = Kind::Hit;
    if (target.rollDodge()) {
        kind = Kind::DodgedHit;
        damage = 0;
    } else if (attacker.rollCritical()) {
        kind = Kind::CriticalHit;
        damage = cappedProduct(damage, 2);
    }
    // The hit is reported before `hurt`, because a monster's death goes on in the line that the
    // hit opens.
    field.report({.kind = kind, .actor = attacker.who(), .target = target.who(), .amount = damage});
    field.hurt(target, damage);
    if (kind != Kind::DodgedHit && !target.isDead()) {
        effects::firePassives(field, target, attacker, damage);
    }
}

void act(Battlefield& field, Fighter actor, Fighter opponent, const Skill* skill) {
    skill ? castSkill(field, *skill, actor, opponent) : attack(field, actor, opponent);
}

}  // namespace

void playRound(Battlefield& field) {
    ++field.iRound;
    const Fighter role = field.role();
    // A stunned character counts as having acted, which makes it miss the whole round.
    bool roleHasActed = effects::tick(field, role);

    for (int slot = 0; slot < field.waveSize(); ++slot) {
        const Fighter monster = field.monster(slot);
        if (monster.isDead()) continue;
        // This is settled before the character acts, so a stun put on this monster now costs it
        // its next turn, not this one. Bleeding may kill it here, and the character then turns to
        // the next living monster.
        const bool frozen = effects::tick(field, monster);
        const auto bothStand = [&] { return !monster.isDead() && !role.isDead(); };

        if (!roleHasActed && bothStand()) {
            act(field, role, monster, chooseRoleSkill(field.fightRole.iCurMP));
            roleHasActed = true;
        }
        if (!frozen && bothStand()) {
            act(field, monster, role, chooseMonsterSkill(field.listAllMonster[slot]));
        }
    }
}

int rollDamage(int attack, int defence) {
    const double divisor = defence / 10.0 + 1.0;
    // Multiplying by the reciprocal rounds differently from dividing, and replays depend on it.
    const int mean = divisor == 0 ? attack : saturate(attack * (1.0 / divisor));
    const int spread = mean * 0.2 < 2.0 ? 3 : static_cast<int>(mean * 0.2) + 1;
    return saturate(mean * 0.9 + rng::below(spread));
}
