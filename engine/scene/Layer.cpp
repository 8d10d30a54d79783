/*
 * Sizes a layer once, from the stage's size at construction, and places it without regard to its
 * anchor.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    setSize(Stage::shared().size());
}

Transform Layer::toParentTransform() const {
    const Vec2 center = size().center();
    return transformAbout(center, position() + center);
}

}  // namespace engine
