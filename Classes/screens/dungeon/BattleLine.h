#pragma once

#include <span>
#include <vector>

#include "engine/ui/TextLayout.h"
#include "rules/battle/BattleEvent.h"

/// The words, fonts and colours of the log line that these events make up.
std::vector<engine::TextSpan> battleLine(std::span<const BattleEvent> events);
