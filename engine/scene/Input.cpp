/*
 * Routes window events to nodes. A press finds its listeners through the drawing order and stores
 * them; moves and the release go to that stored list, wherever the point is by then. The list and
 * the focused node are plain pointers, so a node that leaves the stage must be forgotten here.
 */
#include "engine/scene/Input.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

namespace engine {

bool Input::open() const {
    // A pending swap shuts input as well, so a scene about to be covered or released hears nothing
    // more.
    return !held() && !stage_.swapPending() && !stage_.paused() && !stage_.ended();
}

void Input::drop(const char* what) const {
    if (held()) log::debug("%s is dropped, since input is held", what);
}

std::vector<PlacedNode> Input::listenersAt(const std::vector<PlacedNode>& order, Vec2 point) {
    std::vector<PlacedNode> reached;
    for (auto placed = order.rbegin(); placed != order.rend(); ++placed) {
        const Node& node = *placed->node;
        if (node.touches() == Touches::Ignored || !placed->clip.contains(point)) continue;
        if (!node.touchable() || !node.claims(point)) continue;
        reached.push_back(*placed);
        // A node that listens without swallowing lets the search go on to those beneath it.
        if (node.touches() == Touches::Swallowed) break;
    }
    return reached;
}

void Input::press(Vec2 point) {
    cancelTouch();
    if (!open()) return drop("a touch");
    // Cleared before the listeners are told, so one that calls `focus` in answer to this touch
    // keeps the keyboard.
    typing_ = false;
    start_ = last_ = point;
    for (const PlacedNode& placed : listenersAt(stage_.drawingOrder(), point)) {
        listeners_.push_back(placed.node);
        // A swallowing node ends the search before its scroller is reached, so the scroller is
        // added here; it can then take over the touch with `captureTouch`.
        if (placed.scroller && placed.node->touches() == Touches::Swallowed) {
            listeners_.push_back(placed.scroller);
        }
    }
    tell(listeners_, TouchPhase::Began, point);
}

void Input::move(Vec2 point) {
    if (open()) tell(listeners_, TouchPhase::Moved, point);
}

void Input::release(Vec2 point) {
    if (!open()) return cancelTouch();
    tell(listeners_, TouchPhase::Ended, point);
    listeners_.clear();
}

void Input::cancelTouch() {
    tell(std::exchange(listeners_, {}), TouchPhase::Cancelled, last_);
}

void Input::captureTouch(Node& node) {
    // The list is replaced before the others are told, so their handlers already find `node` as
    // the only listener.
    std::vector<Node*> others = std::exchange(listeners_, {&node});
    std::erase(others, &node);
    tell(others, TouchPhase::Cancelled, last_);
}

void Input::tell(const std::vector<Node*>& listeners, TouchPhase phase, Vec2 point) {
    const Touch touch{phase, point, std::exchange(last_, point), start_};
    // Handlers change the list, and remove nodes.
    for (const Ref<Node>& node : std::vector<Ref<Node>>(listeners.begin(), listeners.end())) {
        // A handler may have captured the touch or removed a later listener, which is then
        // skipped. Cancelling is exempt, because its callers take the nodes off the list first.
        const bool listening = std::ranges::count(listeners_, node.get()) > 0;
        if (listening || phase == TouchPhase::Cancelled) node->onTouch(touch);
    }
}

void Input::wheel(Vec2 point, float notches) {
    if (!open()) return;
    const std::vector<PlacedNode> reached = listenersAt(stage_.drawingOrder(), point);
    if (reached.empty()) return;
    const PlacedNode& deepest = reached.back();
    Node* list = deepest.node->scrolls() ? deepest.node : deepest.scroller;
    if (list) list->onWheel(notches);
}

void Input::backKey() {
    if (!open()) return drop("the back key");
    const std::vector<PlacedNode> order = stage_.drawingOrder();
    for (auto placed = order.rbegin(); placed != order.rend(); ++placed) {
        // An earlier handler may have removed this node. It is still alive until the frame ends,
        // but no longer on the stage.
        if (placed->node->hearsBackKey() && placed->node->onStage()) placed->node->onBackKey();
    }
}

void Input::edit(const TextEdit& edit) {
    if (open() && lastFocused_) lastFocused_->onText(edit);
}

void Input::focus(Node& node) {
    lastFocused_ = &node;
    typing_ = true;
}

void Input::forget(const Node& node) {
    std::erase(listeners_, &node);
    if (lastFocused_ == &node) lastFocused_ = nullptr;
}

}  // namespace engine
