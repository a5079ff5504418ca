/*
 * Builds spirit records and computes their growth: experience goes through the shared
 * ExperienceRule, and a re-rolled aptitude changes the attack at once because GetAggressivity
 * derives it on each call.
 */
#include "game/config/SpiritConfig.h"

#include <utility>

#include "engine/Random.h"
#include "game/config/ExperienceRule.h"

SpiritConfig::SpiritConfig(std::optional<std::string> id_, std::optional<std::string> name_,
                           std::optional<std::string> introduce_, int32_t grade_, int32_t aggressivity_, int32_t nowep_,
                           int32_t ep_, int32_t qualifications, int32_t minqualifications, int32_t maxqualifications,
                           int32_t maxgrade_, int32_t baseaggressivity_, int32_t sellgold_, SpiritType spiritType)
    : NamedRecord{std::move(id_), std::move(name_), std::move(introduce_)},
      grade(grade_),
      aggressivity(aggressivity_),
      nowep(nowep_),
      ep(ep_),
      qualification(qualifications),
      minqualification(minqualifications),
      maxqualification(maxqualifications),
      baseaggressivity(baseaggressivity_),
      maxgrade(maxgrade_),
      sellgold(sellgold_),
      type(spiritType) {}

void SpiritConfig::AddEp(int64_t amount) { ExperienceRule::Add(grade, maxgrade, nowep, ep, amount); }

void SpiritConfig::UpdateQualification() {
    // The roll's upper bound is exclusive, so the + 1 keeps maxqualification reachable.
    qualification = engine::Random::Range(minqualification, maxqualification + 1);
}

// Level 1 gives the base alone: base 10 with aptitude 5 gives 10 at level 1 and 10 + 5 * 2 = 20 at
// level 3.
int32_t SpiritConfig::GetAggressivity() const { return baseaggressivity + qualification * (grade - 1); }
