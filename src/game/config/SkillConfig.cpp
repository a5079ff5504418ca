#include "game/config/SkillConfig.h"

#include <utility>

SkillConfig::SkillConfig(std::optional<std::string> id, std::optional<std::string> name,
                         std::optional<std::string> introduce, int32_t value, int32_t skilled, int32_t temp,
                         int32_t amount, int32_t maxskilled, int32_t baseaggressivity, int32_t sellgold, SkillType type,
                         SkillQuality quality)
    : id(std::move(id)),
      name(std::move(name)),
      introduce(std::move(introduce)),
      value(value),
      skilled(skilled),
      temp(temp),
      amount(amount),
      maxskilled(maxskilled),
      baseaggressivity(baseaggressivity),
      sellgold(sellgold),
      type(type),
      quality(quality) {}

SkillConfig::SkillConfig(const SkillConfig& skillConfig)
    : id(skillConfig.id),
      name(skillConfig.name),
      introduce(skillConfig.introduce),
      value(skillConfig.value),
      skilled(skillConfig.skilled),
      temp(skillConfig.temp),
      amount(skillConfig.amount),
      maxskilled(skillConfig.maxskilled),
      baseaggressivity(skillConfig.baseaggressivity),
      sellgold(skillConfig.sellgold),
      type(skillConfig.type),
      quality(skillConfig.quality) {}

void SkillConfig::UpGrade() {
    skilled = skilled + 1;
    amount = amount - 1;
}

void SkillConfig::UpStar() { quality = static_cast<SkillQuality>(static_cast<int32_t>(quality) + 1); }

int32_t SkillConfig::GetAggressivity() const {
    return baseaggressivity + temp * (skilled - 1) + static_cast<int32_t>(quality) * 1000;
}
