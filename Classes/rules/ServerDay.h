#pragma once

#include <cstdint>
#include <limits>

#include "model/Numbers.h"

/// The game's days begin at midnight in UTC+8. Server times are whole Unix seconds, in 64 bits.
namespace serverDay {

inline constexpr int kSeconds = 86400;
inline constexpr int kZoneOffset = 8 * 3600;

/// A server time moved so that it reads, as UTC, the game's time of day. It stops at the end of
/// the range.
constexpr std::int64_t shifted(std::int64_t serverTime) {
    constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();
    return serverTime > kLast - kZoneOffset ? kLast : serverTime + kZoneOffset;
}

/// The number of the game's day; 1970-01-01 is day 0.
constexpr int numberOf(std::int64_t serverTime) {
    return saturate(shifted(serverTime) / kSeconds);
}

}  // namespace serverDay
