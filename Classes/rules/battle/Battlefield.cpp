/*
 * Sets up the fighters of a run and settles what a loss of HP leads to. The constructor refreshes
 * the real character and copies it; from then on damage falls on the copy, while the real one
 * supplies the full HP and MP that a revive is measured by. Deaths pass through `hurt`, which
 * marks monsters dead at once but gives the character a try at `roleFuhuo` first.
 */
#include "rules/battle/Battlefield.h"

#include "model/Config.h"
#include "model/Random.h"

using Kind = BattleEvent::Kind;

namespace {

// Takes the first skill on the bar whose flags are exactly `EFFECT_REVIVE`; later ones are not
// looked at, even if its roll fails.
const Skill* reviveSkillOf(const Roles& role) {
    for (const int id : role.vecJinenglan) {
        const Skill& skill = Config::getInstance()->skill(id);
        if (skill.cEffectFlags == EFFECT_REVIVE) return &skill;
    }
    return nullptr;
}

int percentOf(int value, int percent) {
    return std::max(0, saturate(static_cast<double>(value) * percent / 100.0));
}

}  // namespace

Battlefield::Battlefield(BattleListener* listener) : listener_(listener) {
    Roles& role = currentRole();
    role.initBodyequipData();
    role.refreshRoleGongfang();
    role.refreshRoleCurHPMP();
    // The copy must come last, or the run would start from values that were not refreshed.
    fightRole = role;
}

bool Battlefield::waveCleared() const {
    return std::all_of(listAllMonster.begin(), listAllMonster.end(),
                       [](const Monster& monster) { return monster.bDead; });
}

bool Battlefield::hurt(Fighter victim, int n) {
    if (!victim.loseHP(n)) return false;
    if (!victim.isRole()) {
        // The dead monster stays in the list, so the slots of the others do not shift in the
        // middle of a round.
        victim.markDead();
        report({.kind = Kind::MonsterDied, .target = victim.who()});
        return true;
    }
    report({.kind = Kind::RoleDied});
    if (!roleFuhuo()) {
        victim.markDead();
        report({.kind = Kind::Lost});
    }
    return true;
}

bool Battlefield::roleFuhuo() {
    if (bFuhuo) return false;
    const Roles& role = currentRole();
    const Skill* revive = reviveSkillOf(role);
    if (!revive || rng::below(100) >= revive->iChance) return false;

    // With 1000 HP on the real character and an `iStatusValue` of 30, the copy stands up again
    // with 300.
    fightRole.iCurHP = percentOf(role.iCurHP, revive->iStatusValue);
    fightRole.iCurMP = percentOf(role.iCurMP, revive->iStatusValue);
    reportRecovery(fightRole.iCurHP, fightRole.iCurMP);
    report({.kind = Kind::Revived});
    // Nothing is undone: the buffs of the moment stay for the rest of the run.
    fightRole.deletevecChixubuff();
    bFuhuo = true;
    return true;
}

void Battlefield::reportRecovery(int hp, int mp) const {
    report({.kind = Kind::Recovered, .change = hp, .points = BattleEvent::Points::HP});
    report({.kind = Kind::Recovered, .change = mp, .points = BattleEvent::Points::MP});
}
