#include "game/config/ExperienceRule.h"

#include <cstdint>

namespace {

// The requirement after leaving level g is kGrowth·(g−1)² + kBase.
constexpr int64_t kGrowth = 23;
constexpr int64_t kBase = 100;

constexpr int64_t Requirement(int64_t grade) { return kGrowth * (grade - 1) * (grade - 1) + kBase; }

static_assert(Requirement(ExperienceRule::HIGHEST_LEVEL) <= INT32_MAX &&
              Requirement(ExperienceRule::HIGHEST_LEVEL + 1) > INT32_MAX);

}  // namespace

void ExperienceRule::Add(int32_t& grade, int32_t maxgrade, int64_t& nowep, int64_t& ep, int64_t amount) {
    if (grade == maxgrade) return;
    nowep += amount;
    while (nowep >= ep) {
        nowep -= ep;
        ep = NextRequirement(grade);
        grade = grade + 1;
        if (grade == maxgrade) return;
    }
}

int64_t ExperienceRule::NextRequirement(int32_t grade) {
    // Computed in 32 bits, as the game always has: past the highest cap it wraps.
    const int32_t below = grade - 1;
    const int32_t requirement = static_cast<int32_t>(kGrowth) * below * below + static_cast<int32_t>(kBase);
    return requirement;
}
