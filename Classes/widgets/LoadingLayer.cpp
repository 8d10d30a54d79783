/*
 * Keeps at most one spinner: `setUp` removes the one in `SLL` before taking its place, and the
 * destructor clears the pointer if it is still its own.
 */
#include "widgets/LoadingLayer.h"

#include "engine/ui/Sprite.h"

using namespace engine;

void LoadingLayer::removeIt() {
    if (SLL) std::exchange(SLL, nullptr)->removeFromParent();
}

LoadingLayer::~LoadingLayer() {
    if (SLL == this) SLL = nullptr;
}

bool LoadingLayer::setUp() {
    removeIt();
    SLL = this;
    setTag(9558801);
    setZ(500);
    setTouches(Touches::Swallowed);
    add(Sprite::create("5.png"), {.at = size().center()})
        ->run(act::forever({act::rotateBy(3, 360)}));
    return true;
}
