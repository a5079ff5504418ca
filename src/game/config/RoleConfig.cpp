/*
 * Applies growth to the character and derives its attack from the current fields on each call, so
 * a change to level, soul or realm shows at once.
 */
#include "game/config/RoleConfig.h"

#include <utility>

#include "engine/Mathf.h"
#include "game/config/ExperienceRule.h"

void RoleConfig::AddCul(int64_t amount) { accumulation += amount; }

void RoleConfig::AddEp(int64_t amount) { ExperienceRule::Add(grade, maxgrade, nowep, ep, amount); }

void RoleConfig::Constitution(ConstitutionConfig constitution) { constitutionConfig = std::move(constitution); }

void RoleConfig::Soul(SoulConfig soul) { soulConfig = std::move(soul); }

void RoleConfig::UpPassive() {
    const int32_t p = passivegrade;
    passivegrade = p + 1;
    // Priced from the old level: p = 3 gives level 4 and a price of 109.
    passivegold = p * p + 100;
}

int32_t RoleConfig::GetAggressivity() const {
    const int32_t base = baseaggressivity + temp * (grade - 1) + passivetemp * passivegrade + soulConfig.aggressivity +
                         stateConfig.aggressivity;
    // A constitution value of 50 gives a factor of 1.5; 0 leaves the base unchanged.
    const float factor = static_cast<float>(constitutionConfig.value) / 100.0f + 1.0f;
    const float result = factor * static_cast<float>(base);
    return engine::Mathf::SaturatingInt32(result);
}
