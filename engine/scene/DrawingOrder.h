#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// A node as it stands in the window.
struct PlacedNode {
    Node* node;
    Transform toWindow;
    Rect clip;       ///< The part of the window that it may draw on and be touched in.
    Node* scroller;  ///< The nearest scrolling node around it, or null.
};

/// Every node under `root` that is visible with all its ancestors, first drawn first.
std::vector<PlacedNode> drawingOrder(Node& root, const Rect& window);

}  // namespace engine
