#include "engine/core/Counted.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<Counted>>& releasePool() {
    // Never destroyed: what it holds must not outlive the rest of the program's statics.
    static auto& pool = *new std::vector<Ref<Counted>>;
    return pool;
}

}  // namespace

void Counted::letGo() {
    if (--holders_ == 0) delete this;
}

bool setUpAndPool(Counted* object) {
    const Ref<Counted> held(object);
    if (!object->setUp()) return false;
    keepUntilFrameEnds(object);
    return true;
}

void keepUntilFrameEnds(Counted* object) {
    releasePool().emplace_back(object);
}

void drainReleasePool() {
    // A destructor may make further objects.
    while (!releasePool().empty()) std::exchange(releasePool(), {}).clear();
}

}  // namespace engine
