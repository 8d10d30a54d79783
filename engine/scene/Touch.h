#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One event of a touch, in window coordinates.
struct Touch {
    TouchPhase phase;
    Vec2 point;
    Vec2 previous;  ///< The point of the event before.
    Vec2 start;
};

/// What a node does with the touches that it claims.
enum class Touches {
    Ignored,
    Shared,     ///< It hears them, and so does what lies beneath.
    Swallowed,  ///< Nothing beneath hears them.
};

/// A change to the text of the node that has the keyboard.
struct TextEdit {
    enum Kind { Insert, Compose, Erase, Replace };

    Kind kind;
    std::string text{};
};

}  // namespace engine
