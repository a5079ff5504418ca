/*
 * Levelling and re-rolling change only the stored numbers; the attack is computed from `grade` and
 * `grow` on each call, so no cached total needs refreshing.
 */
#include "game/config/MagicConfig.h"

#include <utility>

#include "engine/Random.h"

MagicConfig::MagicConfig(std::optional<std::string> id_, std::optional<std::string> name_,
                         std::optional<std::string> introduce_, int32_t grade_, int32_t grow_,
                         int32_t baseaggressivity_, int32_t gold_, int32_t maxgrade_, int32_t unlockgrade_,
                         int32_t minrange_, int32_t maxrange_, EquipmentQuality quality_)
    : NamedRecord{std::move(id_), std::move(name_), std::move(introduce_)},
      grade(grade_),
      baseaggressivity(baseaggressivity_),
      gold(gold_),
      maxgrade(maxgrade_),
      unlockgrade(unlockgrade_),
      minrange(minrange_),
      maxrange(maxrange_),
      quality(quality_),
      grow(grow_) {}

void MagicConfig::UpGrade() {
    // Kept because the price uses the level before the increment: going from 3 to 4 sets 3·3·10 +
    // 100 = 190.
    const int32_t g = grade;
    grade = g + 1;
    gold = g * g * 10 + 100;
}

void MagicConfig::Wash() { grow = engine::Random::Range(minrange, maxrange); }

// With base 50 and `grow` 5, grade 3 gives 50 + 5·2 = 60.
int32_t MagicConfig::GetAggressivity() const { return baseaggressivity + grow * (grade - 1); }
