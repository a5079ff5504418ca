/*
 * Raises a technique and derives its attack.
 */
#include "game/config/SkillConfig.h"

void SkillConfig::UpGrade() {
    skilled = skilled + 1;
    amount = amount - 1;
}

void SkillConfig::UpStar() { quality = static_cast<SkillQuality>(static_cast<int32_t>(quality) + 1); }

int32_t SkillConfig::GetAggressivity() const {
    // Base 100, temp 20, skilled 3 and 二星 give 100 + 40 + 1000 = 1140.
    return baseaggressivity + temp * (skilled - 1) + static_cast<int32_t>(quality) * 1000;
}
