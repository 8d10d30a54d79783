#pragma once

#include <string>

#include "rules/battle/BattleTables.h"

/// Values of `Tansuo::iType`.
enum TansuoType { TANSUO_GAIN = 1, TANSUO_LOSS };

/// An explore event: something found or suffered between two waves.
struct Tansuo {
    Tansuo() = default;
    explicit Tansuo(const TansuoData& row);

    int iid = 0;
    std::string sName;
    int iType = 0;
    int iHP = 0;
    int iMP = 0;
    int iCoin = 0;
    int iEXP = 0;
    std::string sText;  ///< Its line in the log.
};
