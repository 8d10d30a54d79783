#pragma once

#include <cstdint>

/// The game's one pseudo-random generator. It is never seeded, and every rule draws from it in a
/// fixed order, so the same inputs always give the same game.
namespace rng {

inline constexpr std::uint64_t kInitialState = 0x1234ABCD330E;

/// The next output, 0 to 2^31 - 1.
int next();

/// The next output modulo `count`, which must be positive.
inline int below(int count) {
    return next() % count;
}

/// The next output / 2^31 x `range` in single precision, truncated. The highest outputs round up,
/// so the result can be `range` itself.
int scaled(int range);

/// The next output / 2^31 in single precision.
float fraction();

/// The 48 bits of state, for replays.
std::uint64_t state();
void setState(std::uint64_t state);

}  // namespace rng
