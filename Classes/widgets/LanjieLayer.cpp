/*
 * Pops a container in from scale 0, and on the release of a touch shrinks it and takes it off its
 * parent.
 */
#include "widgets/LanjieLayer.h"

using namespace engine;

bool LanjieLayer::setUp() {
    setTouches(Touches::Swallowed);
    setScale(0);
    run(act::scaleTo(0.2, 1));
    return true;
}

void LanjieLayer::setInsideNode(Node* node) {
    Node* panel = add(Node::create(), {.at = size().center() - node->size().center()});
    panel->setSize(node->size());
    // The panel swallows touches on its own area, so a release inside it does not reach `onTouch`
    // and close the popup.
    panel->setTouches(Touches::Swallowed);
    panel->add(node, {.at = node->size().center()});
}

void LanjieLayer::close(double seconds) {
    // A second call ends here, so the shrinking is not started again.
    if (std::exchange(closing_, true)) return;
    setChildrenTouchable(false);
    // The opening animation may still run and would scale against the closing one.
    stopActions();
    run(act::sequence({act::scaleTo(seconds, 0), act::removeSelf()}));
}

void LanjieLayer::handle_refresh_layer() {
    if (DiyHandler* screen = enclosingHandler()) screen->handle_refresh_layer();
}

void LanjieLayer::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Ended) close();
}
