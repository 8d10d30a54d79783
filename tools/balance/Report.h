#pragma once

#include <ostream>

#include "rules/battle/BattleTables.h"

// Each plays its campaigns from `states` states of the generator, prints what it found, and says
// whether every goal was met.
namespace balance {

/// The strength and intellect builds dungeon by dungeon, and the goals of the campaign.
bool reportCampaign(const BattleTables& tables, int states, std::ostream& out);

/// What each skill is worth: the hours of a build that uses it, and of the same build without it.
bool reportSkills(const BattleTables& tables, int states, std::ostream& out);

}  // namespace balance
