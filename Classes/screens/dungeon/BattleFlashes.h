#pragma once

#include "engine/scene/Node.h"
#include "rules/battle/BattleEvent.h"

/// Plays an event's rising number and short animation, if it has any, on the log panel. They remove
/// themselves.
void flashEvent(engine::Node& panel, const BattleEvent& event);
