/*
 * Builds a pill kind from its row values, or as a copy of another.
 */
#include "game/config/DanConfig.h"

#include <utility>

DanConfig::DanConfig(std::optional<std::string> id, std::optional<std::string> name,
                     std::optional<std::string> introduce, int32_t amount, int32_t gold, int32_t grade)
    : id(std::move(id)),
      name(std::move(name)),
      introduce(std::move(introduce)),
      amount(amount),
      gold(gold),
      grade(grade) {}

// The copy keeps the amount but is a separate stack: spending from one leaves the other unchanged.
DanConfig::DanConfig(const DanConfig& dan)
    : id(dan.id), name(dan.name), introduce(dan.introduce), amount(dan.amount), gold(dan.gold), grade(dan.grade) {}
