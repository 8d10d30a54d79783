#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of a tree that the stage can show.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
