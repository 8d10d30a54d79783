#pragma once

#include <array>

/// One purchase of stones for money, as the host's payment methods take it.
struct Order {
    int tier = 0;
    int coins = 0;  ///< The bonus.
    int stones = 0;
};

/// What a sum of money buys.
struct PriceTier {
    int yuan;
    int coins;
    int stones;
    bool recommended = false;
};

/// The position is the tier's number, which the host knows it by.
inline constexpr std::array<PriceTier, 6> kPriceTiers{{
    {.yuan = 198, .coins = 80000, .stones = 1980, .recommended = true},
    {.yuan = 128, .coins = 50000, .stones = 1280},
    {.yuan = 68, .coins = 5000, .stones = 680},
    {.yuan = 30, .coins = 1000, .stones = 300},
    {.yuan = 6, .coins = 0, .stones = 60},
    {.yuan = 2, .coins = 0, .stones = 20},
}};
