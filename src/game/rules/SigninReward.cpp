/*
 * Rolls each amount separately and multiplies it by the level, so level 10 gives 100 to 190
 * diamonds in steps of ten.
 */
#include "game/rules/SigninReward.h"

#include "engine/Random.h"

Reward SigninReward::Draw(int32_t grade) {
    Reward reward;
    reward.diamonds = grade * engine::Random::Range(10, 20);
    reward.gold = grade * engine::Random::Range(20, 50);
    reward.ep = grade * engine::Random::Range(50, 100);
    return reward;
}
