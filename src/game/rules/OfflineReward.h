#pragma once
#include <cstdint>

#include "game/rules/Reward.h"

// The reward for time away: below MIN_MINUTES it pays nothing, above MAX_MINUTES it pays as the
// cap. The other panel pays it; its hint and the simulator read the bounds.
class OfflineReward {
public:
    OfflineReward() = delete;

    static constexpr int64_t MIN_MINUTES = 11;
    static constexpr int64_t MAX_MINUTES = 1440;

    static bool Pays(int64_t minutes) { return minutes >= MIN_MINUTES; }
    // The minutes the reward counts: the cap above it.
    static int32_t PaidMinutes(int64_t minutes);
    // Draws the reward of a character of level `grade` away `minutes` (at least MIN_MINUTES):
    // diamonds c·(k div 20)+d, gold k·13+grade·[20, 40), experience k·13+grade·[40, 50), with k
    // the paid minutes, c in [5, 10) and d in [1, 5), drawn in that order.
    static Reward Draw(int64_t minutes, int32_t grade);
};
