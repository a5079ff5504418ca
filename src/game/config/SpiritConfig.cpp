/*
 * Builds spirit records and works out their growth: gathered experience raises the level, and the
 * level together with the rolled aptitude sets the attack.
 */
#include "game/config/SpiritConfig.h"

#include <utility>

#include "engine/Random.h"
#include "game/config/ExperienceRule.h"

SpiritConfig::SpiritConfig(std::optional<std::string> id, std::optional<std::string> name,
                           std::optional<std::string> introduce, int32_t grade, int32_t aggressivity, int32_t nowep,
                           int32_t ep, int32_t qualifications, int32_t minqualifications, int32_t maxqualifications,
                           int32_t maxgrade, int32_t baseaggressivity, int32_t sellgold, SpiritType spiritType)
    : NamedRecord{std::move(id), std::move(name), std::move(introduce)},
      grade(grade),
      aggressivity(aggressivity),
      nowep(nowep),
      ep(ep),
      qualification(qualifications),
      minqualification(minqualifications),
      maxqualification(maxqualifications),
      baseaggressivity(baseaggressivity),
      maxgrade(maxgrade),
      sellgold(sellgold),
      type(spiritType) {}

// A level gained here needs no further step to count, since GetAggressivity reads grade afresh.
void SpiritConfig::AddEp(int64_t amount) { ExperienceRule::Add(grade, maxgrade, nowep, ep, amount); }

void SpiritConfig::UpdateQualification() {
    // The integer upper bound is exclusive, hence the + 1: bounds 3 and 5 roll 3, 4 or 5.
    qualification = engine::Random::Range(minqualification, maxqualification + 1);
}

// Base 10 and aptitude 3 give 10 + 3 * 4 = 22 at level 5; the aggressivity field takes no part.
int32_t SpiritConfig::GetAggressivity() const { return baseaggressivity + qualification * (grade - 1); }
