/*
 * Flattens the scene tree into one list, which the stage draws forwards and the input searches
 * backwards. The walk hands transform, clip and scroller down by value, so siblings cannot affect
 * each other.
 */
#include "engine/scene/DrawingOrder.h"

namespace engine {
namespace {

/// `within` carries the parent's transform, clip and scroller.
void collect(Node& node, PlacedNode within, std::vector<PlacedNode>& order) {
    if (!node.visible()) return;
    within.node = &node;
    within.toWindow = within.toWindow * node.toParentTransform();
    // Copied before the clip shrinks: a scrolling node is itself bound by the clip and scroller
    // around it.
    const PlacedNode self = within;
    if (node.scrolls()) {
        within.clip = within.clip.intersection(within.toWindow.bounds({{}, node.size()}));
        within.scroller = &node;
    }

    auto child = node.children().begin();
    const auto end = node.children().end();
    // Relies on children being sorted by z: with -1, 0 and 2, the first draws beneath the node and
    // the others above it.
    for (; child != end && (*child)->z() < 0; ++child) collect(**child, within, order);
    order.push_back(self);
    for (; child != end; ++child) collect(**child, within, order);
}

}  // namespace

std::vector<PlacedNode> drawingOrder(Node& root, const Rect& window) {
    std::vector<PlacedNode> order;
    order.reserve(256);
    collect(root, {nullptr, {}, window, nullptr}, order);
    const auto globalOrder = [](const PlacedNode& placed) { return placed.node->globalOrder(); };
    if (!std::ranges::is_sorted(order, {}, globalOrder)) {
        // Stable, so nodes of equal global order keep their tree order.
        std::ranges::stable_sort(order, {}, globalOrder);
    }
    return order;
}

}  // namespace engine
