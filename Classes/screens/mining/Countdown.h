#pragma once

#include <cstdint>

/// A number of seconds as a clock face shows them, without the hours.
struct Countdown {
    explicit constexpr Countdown(std::int64_t total)
        : minutes(static_cast<int>(total / 60 % 60)), seconds(static_cast<int>(total % 60)) {}

    int minutes;
    int seconds;
};
