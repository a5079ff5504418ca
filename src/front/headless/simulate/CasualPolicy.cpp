#include "front/headless/simulate/CasualPolicy.h"

#include <cmath>

namespace {

constexpr double SECONDS_PER_DAY = 86'400;
// The hours of the day the player opens the game, and for how long.
constexpr double VISIT_HOURS[] = {8, 20};
constexpr double VISIT_SECONDS = 5 * 60;

}  // namespace

bool CasualPolicy::Playing(double seconds) const {
    const double ofDay = std::fmod(seconds, SECONDS_PER_DAY);
    for (double hour : VISIT_HOURS)
        if (ofDay >= hour * 3600 && ofDay < hour * 3600 + VISIT_SECONDS) return true;
    return false;
}
