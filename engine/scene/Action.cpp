/*
 * Builds animations as functions that are called with a node and the time passed. Each gives
 * nothing while it runs and, once done, the time it did not use. That leftover goes to the next
 * step within the same call, so a chain keeps its total length whatever the frame rate. Progress
 * is stored inside the function object, so a copy made before the first call starts from the
 * beginning.
 */
#include "engine/scene/Action.h"

#include <climits>

#include "engine/scene/Node.h"

namespace engine::act {
namespace {

using Leftover = std::optional<double>;

/// Moves a property evenly from its value at the start to `target` of that value.
template <class Value, class Get, class Set, class Target>
Action change(double seconds, Get get, Set set, Target target) {
    // The start is read at the first call, not when the action is built, so a later step of a
    // sequence begins where the earlier ones left the node.
    return tween(seconds, [=, start = std::optional<Value>()](Node& node, float progress) mutable {
        if (!start) start = static_cast<Value>(std::invoke(get, node));
        const Value end = target(*start);
        // From 10 to 30, a progress of 0.25 sets 15. The last call sets the target itself, so no
        // rounding error remains.
        std::invoke(set, node, progress < 1 ? *start + (end - *start) * progress : end);
    });
}

Action fadeTo(double seconds, float opacity) {
    // The steps are computed in float from the stored start and cut to whole numbers only when
    // set: halfway from 255 to 0 sets 127. Cutting errors therefore do not add up.
    return change<float>(
        seconds, &Node::opacity,
        [](Node& node, float value) { node.setOpacity(static_cast<int>(value)); },
        [=](float) { return opacity; });
}

}  // namespace

Action tween(double seconds, std::function<void(Node&, float)> apply) {
    return [seconds, apply = std::move(apply), elapsed = 0.0](Node& node,
                                                              double dt) mutable -> Leftover {
        elapsed += dt;
        // The tolerance absorbs rounding in the summed times, which could otherwise cost one more
        // frame. A length of 0 finishes at the first call and so avoids the division by zero.
        const bool finished = elapsed >= seconds - kTimeTolerance;
        apply(node, finished ? 1.F : static_cast<float>(elapsed / seconds));
        // With 0.48 of 0.5 seconds gone, a step of 0.04 leaves 0.02. Finishing within the
        // tolerance would give a negative rest, hence the 0.
        return finished ? Leftover(std::max(0.0, elapsed - seconds)) : std::nullopt;
    };
}

Action wait(double seconds) {
    return tween(seconds, [](Node&, float) {});
}

Action moveTo(double seconds, Vec2 position) {
    return change<Vec2>(seconds, &Node::position, &Node::setPosition,
                        [=](Vec2) { return position; });
}

// The position is set from this action's own start, so two that run at once on a node overwrite
// each other instead of adding up.
Action moveBy(double seconds, Vec2 offset) {
    return change<Vec2>(seconds, &Node::position, &Node::setPosition,
                        [=](Vec2 start) { return start + offset; });
}

Action scaleTo(double seconds, float scale) {
    return scaleTo(seconds, {scale, scale});
}

Action scaleTo(double seconds, Vec2 scale) {
    return change<Vec2>(
        seconds, &Node::scale, [](Node& node, Vec2 value) { node.setScale(value); },
        [=](Vec2) { return scale; });
}

Action rotateTo(double seconds, float degrees) {
    return change<float>(seconds, &Node::rotation, &Node::setRotation,
                         [=](float) { return degrees; });
}

Action rotateBy(double seconds, float degrees) {
    return change<float>(seconds, &Node::rotation, &Node::setRotation,
                         [=](float start) { return start + degrees; });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action blink(double seconds) {
    // Hidden for the first half and visible for the second; the final progress of 1 leaves the
    // node visible.
    return tween(seconds, [](Node& node, float progress) { node.setVisible(progress > 0.5F); });
}

// A tween of no length calls the function once and passes all of its time on.
Action call(std::function<void()> function) {
    return tween(0, [function = std::move(function)](Node&, float) { function(); });
}

Action removeSelf() {
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) {
    return [steps = std::move(steps), next = std::size_t{0}](Node& node,
                                                             double dt) mutable -> Leftover {
        for (; next < steps.size(); ++next) {
            // An unfinished step leaves next as it is, so the following call resumes that same
            // step.
            const Leftover leftover = steps[next](node, dt);
            if (!leftover) return std::nullopt;
            dt = *leftover;
        }
        return dt;
    };
}

Action together(std::vector<Action> parts) {
    return [parts = std::move(parts)](Node& node, double dt) mutable -> Leftover {
        // The part that ends last decides, and it has the least time left: leftovers of 0.07 and
        // 0.02 give 0.02. Parts that ended in earlier calls no longer count.
        double least = dt;
        for (Action& part : parts) {
            if (const Leftover leftover = part(node, dt)) {
                least = std::min(least, *leftover);
                // Emptied here and erased after the loop, since erasing now would shift the parts
                // being walked.
                part = nullptr;
            }
        }
        std::erase(parts, nullptr);
        return parts.empty() ? Leftover(least) : std::nullopt;
    };
}

// The action kept in fresh is not run itself; each round runs a new copy, so its elapsed time and
// steps begin again. With times at 0 or below it is done at once and returns all of dt.
Action repeat(int times, Action action) {
    return [times, fresh = std::move(action), current = Action()](Node& node,
                                                                  double dt) mutable -> Leftover {
        while (times > 0) {
            if (!current) current = fresh;
            const Leftover leftover = current(node, dt);
            if (!leftover) return std::nullopt;
            current = nullptr;
            --times;
            // An action that takes no time repeats once a frame.
            if (times > 0 && *leftover >= dt) return std::nullopt;
            dt = *leftover;
        }
        return dt;
    };
}

// Ends in principle, but at one round a frame and 60 frames a second INT_MAX rounds last more than
// a year.
Action forever(std::vector<Action> steps) {
    return repeat(INT_MAX, sequence(std::move(steps)));
}

}  // namespace engine::act
