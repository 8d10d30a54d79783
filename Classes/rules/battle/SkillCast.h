#pragma once

#include "rules/battle/Battlefield.h"

/// Plays out a skill: its instant amount, its timed buff and its status. The character pays its MP;
/// monsters cast for free.
void castSkill(Battlefield& field, const Skill& skill, Fighter caster, Fighter opponent);

/// `value` for a skill that benefits, and minus `value` for one that harms.
int withPolarity(const Skill& skill, int value);
