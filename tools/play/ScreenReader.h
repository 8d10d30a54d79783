#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace play {

/// A picture or a text of the running scene.
struct Sight {
    engine::Appearance appearance;
    engine::Rect frame;  ///< In the window.
    bool scrolledOut;    ///< It is a row of a list on screen, but out of that list's view.
};

/// What is on screen, and the rows that a list on screen has built out of its view, in drawing
/// order. A list need not build all its rows.
std::vector<Sight> readScreen();

/// The frames of the on-screen nodes that show exactly that, in drawing order.
std::vector<engine::Rect> findOnScreen(const engine::Appearance& wanted);

}  // namespace play
