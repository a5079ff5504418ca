/*
 * Draws the diamonds for an advert; 499 is the most it gives.
 */
#include "game/rules/AdvertReward.h"

#include "engine/Random.h"

int32_t AdvertReward::DrawDiamonds() { return engine::Random::Range(200, 500); }
