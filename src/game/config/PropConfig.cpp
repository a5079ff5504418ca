/*
 * Builds a prop from its six values or field by field from another prop.
 */
#include "game/config/PropConfig.h"

#include <utility>

// The texts are taken by value and moved on, so temporaries are not copied again.
PropConfig::PropConfig(std::optional<std::string> id, std::optional<std::string> name,
                       std::optional<std::string> introduce, int32_t amount, int32_t gold, int32_t grade)
    : id(std::move(id)),
      name(std::move(name)),
      introduce(std::move(introduce)),
      amount(amount),
      gold(gold),
      grade(grade) {}

PropConfig::PropConfig(const PropConfig& propConfig)
    : id(propConfig.id),
      name(propConfig.name),
      introduce(propConfig.introduce),
      amount(propConfig.amount),
      gold(propConfig.gold),
      grade(propConfig.grade) {}
