/*
 * Works out mining stamina from the time stamp of the last regeneration, which `regenerate` moves
 * and the countdown reads.
 */
#include "rules/mining/Stamina.h"

#include <algorithm>

#include "model/Numbers.h"
#include "model/UnixTime.h"

namespace stamina {

bool regenerate(Roles& role, double now) {
    const double elapsed = now - role.iTiLiTime;
    if (elapsed <= kSecondsPerPoint) return false;
    // The stamp moves even at full stamina, so time spent full earns nothing later.
    role.iTiLiTime = unixTime::stored(now);
    // A pack can leave more than `kFull`; without this test, 25 would be cut back to 20.
    if (role.iTiLi < kFull) {
        role.iTiLi = std::min(cappedSum(role.iTiLi, saturate(elapsed / kSecondsPerPoint)), kFull);
    }
    return true;
}

std::int64_t secondsToNextPoint(const Roles& role, double now) {
    if (role.iTiLi >= kFull) return 0;
    const std::int64_t elapsed = saturate(now - role.iTiLiTime);
    // Stays at 0 while a due point still waits for `regenerate`.
    return std::max<std::int64_t>(kSecondsPerPoint - elapsed, 0);
}

Offer offer(Roles& role) {
    if (role.iTiLi >= kFull) return Offer::AlreadyFull;
    return role.getStone() >= kPackPrice ? Offer::Open : Offer::TooFewStones;
}

void buyPack(Roles& role) {
    role.addStone(kPackPrice);
    role.iTiLi = cappedSum(role.iTiLi, kPackPoints);
}

}  // namespace stamina
