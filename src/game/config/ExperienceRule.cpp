#include "game/config/ExperienceRule.h"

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
    const int32_t below = grade - 1;
    const int32_t requirement = 23 * below * below + 100;
    return requirement;
}
