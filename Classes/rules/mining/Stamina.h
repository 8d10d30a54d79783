#pragma once

#include <cstdint>

#include "model/Roles.h"

/// Mining stamina: it comes back with time, or is bought with stones. Times are Unix seconds of the
/// device's clock.
namespace stamina {

inline constexpr int kFull = 20;
inline constexpr int kSecondsPerPoint = 180;
inline constexpr int kPackPoints = 10;
inline constexpr int kPackPrice = 20;

/// Whether a pack of stamina can be bought.
enum class Offer { Open, AlreadyFull, TooFewStones };

/// Adds the points earned since the last regeneration, up to `kFull`; the seconds left over are
/// dropped. False when no point was due yet.
bool regenerate(Roles& role, double now);
/// The countdown to the next point; 0 when full.
std::int64_t secondsToNextPoint(const Roles& role, double now);

Offer offer(Roles& role);
/// Takes up an open offer. The pack may lift the stamina above `kFull`.
void buyPack(Roles& role);

}  // namespace stamina
