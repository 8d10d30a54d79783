#pragma once

#include <cstdint>

/// The game's days begin at midnight in UTC+8.
namespace serverDay {

inline constexpr int kSeconds = 86400;

/// A server time moved so that it reads, as UTC, the game's time of day. It wraps at 32 bits.
constexpr std::int32_t shifted(std::int32_t serverTime) {
    return static_cast<std::int32_t>(std::int64_t{serverTime} + 28800);
}

constexpr int numberOf(std::int32_t serverTime) {
    return shifted(serverTime) / kSeconds;
}

}  // namespace serverDay
