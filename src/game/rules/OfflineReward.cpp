/*
 * Turns minutes away and a level into a randomly drawn reward, counting the minutes only up to the
 * cap.
 */
#include "game/rules/OfflineReward.h"

#include <algorithm>

#include "engine/Random.h"

// Capped before the cast, so a huge minute count still fits 32 bits.
int32_t OfflineReward::PaidMinutes(int64_t minutes) { return static_cast<int32_t>(std::min(minutes, MAX_MINUTES)); }

Reward OfflineReward::Draw(int64_t minutes, int32_t grade) {
    const int32_t paid = PaidMinutes(minutes);
    Reward reward;
    const int32_t c = engine::Random::Range(5, 10);
    const int32_t d = engine::Random::Range(1, 5);
    // Whole blocks of 20 minutes count: 59 minutes make 2, so c = 7 and d = 3 give 17.
    reward.diamonds = c * (paid / 20) + d;
    reward.gold = paid * 13 + grade * engine::Random::Range(20, 40);
    reward.ep = paid * 13 + grade * engine::Random::Range(40, 50);
    return reward;
}
