#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/DrawingOrder.h"

namespace engine {

class Stage;

/// Hands touches, keys and text to the nodes of the running scene. There is one touch at a time,
/// and listeners hear it in reverse drawing order. Points are in window coordinates.
class Input {
public:
    explicit Input(const Stage& stage) : stage_(stage) {}

    void press(Vec2 point);
    void move(Vec2 point);
    void release(Vec2 point);
    void cancelTouch();
    /// Scrolls the list under the point, unless something that swallows touches covers it.
    void wheel(Vec2 point, float notches);
    void backKey();
    /// Edits the text of the node that took the keyboard last.
    void edit(const TextEdit& edit);

    /// Drops every touch, turn of the wheel, back key and edit until each hold has been ended, as
    /// while the program asks something in a window of its own. A touch under way is cancelled at
    /// its end.
    void hold() { ++holds_; }
    /// Ends one hold; more ends than holds are ignored.
    void endHold() { holds_ = std::max(holds_ - 1, 0); }
    bool held() const { return holds_ > 0; }

    /// Makes `node` the only one to hear the rest of the touch; for the others it is cancelled.
    void captureTouch(Node& node);
    /// Gives `node` the keyboard until the next touch begins.
    void focus(Node& node);
    /// The node that has the keyboard, or null.
    Node* focused() const { return typing_ ? lastFocused_ : nullptr; }
    Node* lastFocused() const { return lastFocused_; }

    /// The listeners that a touch at `point` would reach, topmost first.
    static std::vector<PlacedNode> listenersAt(const std::vector<PlacedNode>& order, Vec2 point);

    /// Called for a node that leaves the stage.
    void forget(const Node& node);

private:
    bool open() const;
    /// Notes in the log that `what` came while input was held, and went nowhere.
    void drop(const char* what) const;
    void tell(const std::vector<Node*>& listeners, TouchPhase phase, Vec2 point);

    const Stage& stage_;
    std::vector<Node*> listeners_;  ///< Those that hear the present touch.
    Vec2 start_;
    Vec2 last_;
    Node* lastFocused_ = nullptr;
    bool typing_ = false;
    int holds_ = 0;
};

}  // namespace engine
