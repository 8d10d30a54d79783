#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Node;

/// Something that a node does over time; see `Node::run`. It is given the seconds that passed and,
/// once finished, answers with those it did not need. A copy made before it starts is a fresh one.
using Action = std::function<std::optional<double>(Node& node, double seconds)>;

namespace act {

/// Calls `apply` with a progress that goes evenly from 0 to exactly 1.
Action tween(double seconds, std::function<void(Node&, float progress)> apply);

Action wait(double seconds);
Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 offset);
Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, Vec2 scale);
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
/// Hides the node for the first half of the time and shows it for the second.
Action blink(double seconds);

Action call(std::function<void()> function);
/// Removes the node from its parent. Steps after it that take no time still run.
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action repeat(int times, Action action);
/// Repeats the steps, as a sequence, without end.
Action forever(std::vector<Action> steps);

}  // namespace act
}  // namespace engine
