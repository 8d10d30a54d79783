/*
 * Keeps a failure flag for each store and calls the listener only when none was set before.
 */
#include "services/WriteWatch.h"

#include <array>

namespace writeWatch {
namespace {

std::array<bool, 2> failed{};
std::function<void(Outcome)> listener;

}  // namespace

void record(Store store, Outcome outcome) {
    const bool written = outcome == Outcome::Written;
    // This must be asked before the flag is set, or the new failure would hide its own beginning.
    const bool spellBegins = !written && !failing();
    failed[static_cast<std::size_t>(store)] = !written;
    if (spellBegins && listener) listener(outcome);
}

void record(Store store, bool written) {
    record(store, written ? Outcome::Written : Outcome::Failed);
}

bool failing() {
    return failed[0] || failed[1];
}

void setListener(std::function<void(Outcome)> newListener) {
    listener = std::move(newListener);
}

}  // namespace writeWatch
