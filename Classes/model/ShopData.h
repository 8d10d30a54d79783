#pragma once

#include <string>
#include <string_view>

/// One kind of goods: a row of "shop.txt".
struct ShopData {
    static constexpr int kLastRow = 26;

    ShopData() = default;
    explicit ShopData(std::string_view line);

    int iid = 0;
    int iEquipmentID = 0;
    std::string sName;
    int iNum = 0;
    int iCoinPrice = 0;   ///< 0 for none.
    int iStonePrice = 0;  ///< 0 for none.
    int iReserved = 0;
    std::string sToTip;
};
