/*
 * Wraps nrand48 around one shared 48-bit state that each draw advances.
 */
#include "model/Random.h"

#include <array>
#include <cstdlib>

namespace rng {
namespace {

using Words = std::array<unsigned short, 3>;

constexpr Words split(std::uint64_t state) {
    // Lowest 16 bits first, as nrand48 expects: 0x1234ABCD330E becomes 0x330E, 0xABCD, 0x1234.
    return {static_cast<unsigned short>(state), static_cast<unsigned short>(state >> 16),
            static_cast<unsigned short>(state >> 32)};
}

Words words = split(kInitialState);

}  // namespace

int next() {
    return static_cast<int>(nrand48(words.data()));
}

float fraction() {
    // Outputs from 2^31 - 64 up round to 2^31 as floats, so the result can be exactly 1.
    return static_cast<float>(next()) / 2147483648.F;
}

int scaled(int range) {
    return static_cast<int>(fraction() * static_cast<float>(range));
}

std::uint64_t state() {
    return std::uint64_t{words[2]} << 32 | std::uint64_t{words[1]} << 16 | words[0];
}

void setState(std::uint64_t state) {
    words = split(state);
}

}  // namespace rng
