/*
 * Swaps 50 stones for 20000 coins; `trade` checks nothing itself, and its calls subtract, hence
 * the minus on coins.
 */
#pragma once

#include "model/Roles.h"

/// Buying coins with stones.
namespace stoneExchange {

inline constexpr int kStones = 50;
inline constexpr int kCoins = 20000;

inline bool affordable(Roles& role) {
    return role.getStone() >= kStones;
}

inline void trade(Roles& role) {
    role.addStone(kStones);
    role.addCoin(-kCoins);
}

}  // namespace stoneExchange
