#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <string_view>

/// `value` as an int, stopping at the ends of the range. A real number is truncated toward zero,
/// and one that is not a number gives 0.
template <class T>
constexpr int saturate(T value) {
    if constexpr (std::floating_point<T>) {
        if (std::isnan(value)) return 0;
        return static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
    } else {
        return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
    }
}

// Tables and saves can hold any number, so arithmetic on theirs stops instead of overflowing.
constexpr int cappedSum(int a, int b) {
    return saturate(std::int64_t{a} + b);
}
constexpr int cappedDifference(int a, int b) {
    return saturate(std::int64_t{a} - b);
}
constexpr int cappedProduct(int a, int b) {
    return saturate(std::int64_t{a} * b);
}
constexpr int negated(int a) {
    return cappedDifference(0, a);
}

/// `value` less `n`, kept within 0 and `maximum`.
constexpr int reduced(int value, int n, int maximum = INT_MAX) {
    return std::max(0, std::min(cappedDifference(value, n), maximum));
}

/// The decimal integer that a text starts with, after any blanks; 0 when there is none.
int leadingInt(std::string_view text);
