#include "services/WriteWatch.h"

#include <array>

namespace writeWatch {
namespace {

std::array<bool, 2> failed{};
std::function<void()> listener;

}  // namespace

void record(Store store, bool written) {
    const bool spellBegins = !written && !failing();
    failed[static_cast<std::size_t>(store)] = !written;
    if (spellBegins && listener) listener();
}

bool failing() {
    return failed[0] || failed[1];
}

void setListener(std::function<void()> newListener) {
    listener = std::move(newListener);
}

}  // namespace writeWatch
