/*
 * Stores log lines in a ring, where opening a line reuses the oldest slot once the ring is full.
 */
#include "rules/battle/RecentLines.h"

void RecentLines::add(const BattleEvent& event) {
    if (event.opensLine()) lines_[opened_++ % kCapacity].clear();
    if (event.isLogged() && opened_ > 0) lines_[(opened_ - 1) % kCapacity].push_back(event);
}

std::span<const BattleEvent> RecentLines::operator[](std::size_t line) const {
    return lines_[(opened_ - size() + line) % kCapacity];
}
