/*
 * Levels a magic artefact, re-rolls its growth and derives its attack from both. Attack is
 * computed on demand, so a new growth at once counts for every level gained so far.
 */
#include "game/config/MagicConfig.h"

#include <utility>

#include "engine/Random.h"

MagicConfig::MagicConfig(std::optional<std::string> id, std::optional<std::string> name,
                         std::optional<std::string> introduce, int32_t grade, int32_t grow, int32_t baseaggressivity,
                         int32_t gold, int32_t maxgrade, int32_t unlockgrade, int32_t minrange, int32_t maxrange,
                         EquipmentQuality quality)
    : NamedRecord{std::move(id), std::move(name), std::move(introduce)},
      grade(grade),
      baseaggressivity(baseaggressivity),
      gold(gold),
      maxgrade(maxgrade),
      unlockgrade(unlockgrade),
      minrange(minrange),
      maxrange(maxrange),
      quality(quality),
      grow(grow) {}

void MagicConfig::UpGrade() {
    // The price uses the level being left: going from 3 to 4 sets gold to 3·3·10 + 100 = 190.
    const int32_t g = grade;
    grade = g + 1;
    gold = g * g * 10 + 100;
}

void MagicConfig::Wash() { grow = engine::Random::Range(minrange, maxrange); }

// At level 1 growth adds nothing.
int32_t MagicConfig::GetAggressivity() const { return baseaggressivity + grow * (grade - 1); }
