#include "widgets/HostQuestion.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

bool askHost(const std::string& method, const Host::Arguments& arguments) {
    if (!Host::call(method, arguments)) return false;
    // Held after the call, since an answer from the host arrives as a task that runs only later.
    engine::Stage::shared().input().hold();
    engine::log::debug("input is held while the host asks (%s)", method);
    return true;
}
