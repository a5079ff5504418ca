#include "game/config/RoleConfig.h"

#include <utility>

#include "engine/Mathf.h"
#include "game/config/ExperienceRule.h"

RoleConfig::RoleConfig(std::optional<std::string> id, std::optional<std::string> name,
                       std::optional<std::string> introduce, int32_t aggressivity, int32_t grade, int32_t nowep,
                       int32_t ep, int32_t temp, int32_t passivetemp, int32_t accumulation, int32_t passivegrade,
                       int32_t maxpassivegrade, int32_t passivegold, int32_t maxgrade, int32_t diamond,
                       int32_t baseaggressivity)
    : id(std::move(id)),
      name(std::move(name)),
      introduce(std::move(introduce)),
      aggressivity(aggressivity),
      grade(grade),
      nowep(nowep),
      ep(ep),
      temp(temp),
      passivetemp(passivetemp),
      accumulation(accumulation),
      passivegrade(passivegrade),
      maxpassivegrade(maxpassivegrade),
      passivegold(passivegold),
      maxgrade(maxgrade),
      diamond(diamond),
      baseaggressivity(baseaggressivity) {}

void RoleConfig::AddCul(int64_t amount) { accumulation += amount; }

void RoleConfig::AddEp(int64_t amount) { ExperienceRule::Add(grade, maxgrade, nowep, ep, amount); }

void RoleConfig::Constitution(ConstitutionConfig constitution) { constitutionConfig = std::move(constitution); }

void RoleConfig::Soul(SoulConfig soul) { soulConfig = std::move(soul); }

void RoleConfig::UpPassive() {
    const int32_t p = passivegrade;
    passivegrade = p + 1;
    passivegold = p * p + 100;
}

int32_t RoleConfig::GetAggressivity() const {
    const int32_t base = baseaggressivity + temp * (grade - 1) + passivetemp * passivegrade + soulConfig.aggressivity +
                         stateConfig.aggressivity;
    const float factor = static_cast<float>(constitutionConfig.value) / 100.0f + 1.0f;
    const float result = factor * static_cast<float>(base);
    return engine::Mathf::SaturatingInt32(result);
}
