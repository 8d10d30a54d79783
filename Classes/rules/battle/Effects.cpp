/*
 * Runs the buffs and statuses that last beyond the action that caused them. `addBuff` and
 * `addStatus` put a copy of the skill in the bearer's list, and `tick` lets buffs, bleeding and
 * stuns work and run out. Passives are left alone by `tick`: they work, and are used up, in
 * `firePassives`. A buff's copy keeps the signed value that was applied, so expiry and `undoAll`
 * can take back exactly that.
 */
#include "rules/battle/Effects.h"

#include "model/Random.h"
#include "rules/battle/SkillCast.h"

using Kind = BattleEvent::Kind;

namespace effects {
namespace {

// Relies on the three passives standing next to each other in `StatusType`.
bool isPassive(const Skill& skill) {
    return skill.iStatusType >= STATUS_COUNTER && skill.iStatusType <= STATUS_COUNTER_KILL;
}

/// The bearer's new copy of a skill; null when it had one, which is wound back instead.
Skill* start(Fighter bearer, const Skill& skill) {
    // Skills are matched by `iid`, and only the countdown is renewed, so casting a buff again
    // never stacks its value.
    for (Skill& running : bearer.effects()) {
        if (running.iid == skill.iid) {
            running.iRounds = skill.iRounds;
            return nullptr;
        }
    }
    return &bearer.effects().emplace_back(skill);
}

/// True when the effect has run out. One that starts at 0 or less never does.
bool countDown(Skill& effect) {
    // A start of -1 goes on to -2, -3 and so on without meeting 0, which makes the effect last
    // until it is cleared.
    effect.iRounds = cappedDifference(effect.iRounds, 1);
    return effect.iRounds == 0;
}

/// True when the buff has expired, which is one tick after its countdown reached 0.
bool tickBuff(Fighter bearer, Skill& buff) {
    // A buff with 2 rounds goes to 1, then to 0, and is undone on the third tick, whereas bleeding
    // with 2 rounds is removed on its second.
    if (buff.iRounds != 0) {
        countDown(buff);
        return false;
    }
    bearer.undoBuff(buff.iBuffKind, buff.iBuffValue);
    return true;
}

void firePassive(Battlefield& field, const Skill& passive, Fighter bearer, Fighter attacker,
                 int damage) {
    const auto strike = [&](Kind kind, int amount) {
        field.report(
            {.kind = kind, .actor = bearer.who(), .target = attacker.who(), .amount = amount});
        field.hurt(attacker, amount);
    };
    if (passive.iStatusType == STATUS_COUNTER) {
        // A counter with `iStatusValue` 50 answers 40 damage with 20.
        const auto share = static_cast<float>(passive.iStatusValue / 100.0);
        strike(Kind::Countered, saturate(static_cast<float>(damage) * share));
    } else if (passive.iStatusType == STATUS_REFLECT) {
        strike(Kind::Reflected, damage);
    } else if (passive.iStatusType == STATUS_COUNTER_KILL && rng::below(100) < passive.iChance) {
        // Taking all the HP that is left kills any attacker, though the character may still be
        // revived by `hurt`.
        strike(Kind::CounterKilled, attacker.hp());
    }
}

}  // namespace

void addBuff(Fighter bearer, const Skill& skill) {
    if (Skill* buff = start(bearer, skill)) {
        // The copy stores the value with its sign, for `undoBuff` to negate later.
        buff->iBuffValue = withPolarity(skill, skill.iBuffValue);
        bearer.applyBuff(buff->iBuffKind, buff->iBuffValue);
    }
}

void addStatus(Fighter caster, Fighter opponent, const Skill& skill) {
    if (Skill* status = start(isPassive(skill) ? caster : opponent, skill)) {
        // A status changes no stats, so its copy must not name a buff: `undoAll` would otherwise
        // take off something that was never added.
        status->iBuffKind = BUFF_NONE;
    }
}

bool tick(Battlefield& field, Fighter bearer) {
    bool stunned = false;
    std::vector<Skill>& list = bearer.effects();
    for (auto effect = list.begin(); effect != list.end();) {
        bool over = false;
        if (effect->cEffectFlags & EFFECT_TIMED) {
            over = tickBuff(bearer, *effect);
        } else if (effect->iStatusType == STATUS_BLEED) {
            const int loss = effect->iStatusValue;
            field.report({.kind = Kind::Bled, .target = bearer.who(), .amount = loss});
            // A death ends the walk; a revive has even emptied the list.
            if (field.hurt(bearer, loss)) break;
            over = countDown(*effect);
        } else if (effect->iStatusType == STATUS_STUN) {
            field.report({.kind = Kind::Stunned, .target = bearer.who()});
            stunned = true;
            over = countDown(*effect);
        }
        // `erase` returns the element after the removed one, so nothing is skipped.
        effect = over ? list.erase(effect) : effect + 1;
    }
    return stunned;
}

void firePassives(Battlefield& field, Fighter bearer, Fighter attacker, int damage) {
    std::vector<Skill>& list = bearer.effects();
    for (auto effect = list.begin(); effect != list.end() && !attacker.isDead();) {
        // A strike may revive the character and empty the attacker's list, but the list walked
        // here is the bearer's and stays intact.
        firePassive(field, *effect, bearer, attacker, damage);
        // Rounds of a passive are counted in normal attacks that hit: with 3 it answers three of
        // them, and a failed counter-kill roll uses one up too.
        const bool usedUp =
            effect->cEffectFlags == EFFECT_STATUS && isPassive(*effect) && countDown(*effect);
        effect = usedUp ? list.erase(effect) : effect + 1;
    }
}

void undoAll(Fighter bearer) {
    for (const Skill& effect : bearer.effects()) {
        bearer.undoBuff(effect.iBuffKind, effect.iBuffValue);
    }
    bearer.effects().clear();
}

}  // namespace effects
