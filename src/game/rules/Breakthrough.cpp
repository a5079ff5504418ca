/*
 * Rolls a breakthrough and works out its probability from the same sum, range + BONUS.
 */
#include "game/rules/Breakthrough.h"

#include <algorithm>

#include "engine/Random.h"

bool Breakthrough::Attempt(int32_t range) { return Succeeds(engine::Random::Range(0, DRAWS), range); }

// A range of 495 gives 500 / 10000 = 0.05; the clamp holds results outside 0 to 1 at the nearer
// end.
double Breakthrough::Chance(int32_t range) { return std::clamp((range + BONUS) / double(DRAWS), 0.0, 1.0); }
