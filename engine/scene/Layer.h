#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A sheet of the window's size, unless given another. Its position is that of its lower-left
/// corner and it scales about its centre. If it listens for touches, it hears them everywhere.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();

    Transform toParentTransform() const override;
    bool claims(Vec2) const override { return true; }
};

}  // namespace engine
