#pragma once

#include "engine/ui/Button.h"

/// The hub's five buildings: buttons with their signs and moving decorations.
namespace hubBuildings {

engine::Button* dungeonGate();
engine::Button* mageTower();
engine::Button* altar();
engine::Button* forge();
/// Draws two numbers from the generator for each of its three sparkles.
engine::Button* stall();

}  // namespace hubBuildings
