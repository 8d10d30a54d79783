#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/Random.h"
#include "rules/battle/BattleRun.h"
#include "rules/battle/Effects.h"
#include "support/ModelFixture.h"

using Kind = BattleEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

/// A test of the battle's rules, with a character who has 275 HP and 100 MP and never dodges or
/// lands a critical hit. It hears every event.
class BattleFixture : public ModelFixture, public BattleListener {
protected:
    static constexpr int kAlways = 1000;

    BattleFixture() {
        role.iStrength = 45;
        role.iStamina = 5;
        role.iIntellect = 10;
    }

    void onBattleEvent(const BattleEvent& event) override { events.push_back(event); }

    /// The kinds of the logged events since the last call.
    std::vector<Kind> takeKinds() {
        std::vector<Kind> kinds;
        for (const BattleEvent& event : std::exchange(events, {})) {
            if (event.isLogged()) kinds.push_back(event.kind);
        }
        return kinds;
    }
    long count(Kind kind) const {
        return std::count_if(events.begin(), events.end(),
                             [kind](const BattleEvent& event) { return event.kind == kind; });
    }

    /// A skill that is always cast, to be filled in further.
    static Skill& defineSkill(int id, int flags) {
        Skill& skill = config().aSkill[id];
        skill.iid = id;
        skill.cEffectFlags = static_cast<std::int8_t>(flags);
        skill.iChance = kAlways;
        skill.iMultiple = 1;
        return skill;
    }
    static Skill& defineStrike(int id, int amount) {
        Skill& skill = defineSkill(id, EFFECT_INSTANT);
        skill.iPointType = 1;
        skill.cAmountFlags = 1;
        skill.iFixedAmount = amount;
        return skill;
    }
    static Skill& defineBuff(int id, int kind, int value, int rounds) {
        Skill& skill = defineSkill(id, EFFECT_TIMED);
        skill.iTarget = skill.iPolarity = 1;
        skill.iBuffKind = kind;
        skill.iBuffValue = value;
        skill.iRounds = rounds;
        return skill;
    }
    static Skill& defineStatus(int id, int type, int value, int rounds) {
        Skill& skill = defineSkill(id, EFFECT_STATUS);
        skill.iStatusType = type;
        skill.iStatusValue = value;
        skill.iRounds = rounds;
        return skill;
    }

    /// How many numbers `action` draws from the generator.
    template <class Action>
    static int drawsOf(Action action) {
        const std::uint64_t before = rng::state();
        action();
        const std::uint64_t after = rng::state();
        rng::setState(before);
        int draws = 0;
        for (; rng::state() != after; ++draws) rng::next();
        return draws;
    }

    Roles& role = addRole();
    std::vector<BattleEvent> events;
};
