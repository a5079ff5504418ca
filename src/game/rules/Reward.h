#pragma once
#include <cstdint>

// One payout of the recurring rewards (value record), drawn by its rule before the profile pays it.
struct Reward {
    int32_t diamonds = 0;
    int32_t gold = 0;
    int32_t ep = 0;
};
