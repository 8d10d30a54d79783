#pragma once

#include <cstdint>

#include "model/UnixTime.h"

/// Mining keeps times of the device's clock, and the player can put that clock back, to the right
/// time or to a past date after a reset. The times kept before then lie ahead of it, and count as
/// the clock's time, so that no wait from them lasts longer than its own length.
namespace deviceTime {

/// A kept time as it counts at `now`.
template <class T>
constexpr T counted(std::uint32_t kept, T now) {
    return kept > now ? now : static_cast<T>(kept);
}

/// The same, and keeps it so: what waits from it then waits its own length from here, wherever it
/// is next read, and not until the clock has caught up. A time not ahead is left as it is.
template <class T>
std::uint32_t notAhead(std::uint32_t& kept, T now) {
    if (kept > now) kept = unixTime::stored(now);
    return kept;
}

}  // namespace deviceTime
