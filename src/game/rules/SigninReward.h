#pragma once
#include <cstdint>

#include "game/rules/Reward.h"

// The daily sign-in's reward, scaled by the character's level. The profile's sign-in pays it.
class SigninReward {
public:
    SigninReward() = delete;

    // Diamonds grade·[10, 20), gold grade·[20, 50), experience grade·[50, 100), drawn in that order.
    static Reward Draw(int32_t grade);
};
