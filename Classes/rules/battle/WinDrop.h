#pragma once

#include <vector>

#include "rules/battle/Battlefield.h"

/// The rewards gathered in a run, which are paid only if it is won.
struct WinDrop {
    /// Gives the current character the experience, the gold and those drops that it gets to keep.
    void pay(const Battlefield& field) const;

    int iGold = 0;
    int iEXP = 0;
    std::vector<int> vecItemID;  ///< In the order rolled.
};
