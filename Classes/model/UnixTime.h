#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

/// Times that the save and the game's state keep in 32 bits: Unix seconds without a sign, which
/// last from 1970 to February 2106. Arithmetic on them is done in 64 bits, against the clock's
/// full time, so that it holds across 2038.
namespace unixTime {

/// `now` as such a time, stopping at the ends of the range. A real number is truncated toward
/// zero, and one that is not a number gives 0.
template <class T>
constexpr std::uint32_t stored(T now) {
    constexpr auto kLast = std::numeric_limits<std::uint32_t>::max();
    if constexpr (std::floating_point<T>) {
        if (std::isnan(now)) return 0;
        return static_cast<std::uint32_t>(std::clamp<double>(now, 0, kLast));
    } else {
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(now, 0, kLast));
    }
}

}  // namespace unixTime
