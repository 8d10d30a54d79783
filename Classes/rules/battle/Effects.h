#pragma once

#include "rules/battle/Battlefield.h"

/// Values of `Skill::iStatusType`. The last three are passives, which answer normal attacks.
enum StatusType {
    STATUS_BLEED = 1,
    STATUS_STUN,
    STATUS_COUNTER,
    STATUS_REFLECT,
    STATUS_COUNTER_KILL,
};

/// Timed buffs and statuses. Each runs as a copy of its skill in its bearer's list, one to a
/// record; the copy counts `iRounds` down, and its buff kind and value say what it has changed.
namespace effects {

/// Applies a skill's timed buff, or only winds its countdown back when it already runs.
void addBuff(Fighter bearer, const Skill& skill);
/// Gives a passive to the caster and any other status to its opponent.
void addStatus(Fighter caster, Fighter opponent, const Skill& skill);

/// Lets one round pass for the bearer's effects. True when it must miss its turn.
bool tick(Battlefield& field, Fighter bearer);
/// Has the bearer's passives answer a normal attack that did `damage`.
void firePassives(Battlefield& field, Fighter bearer, Fighter attacker, int damage);

/// Ends every effect and takes back what each has changed.
void undoAll(Fighter bearer);

}  // namespace effects
