/*
 * Supplies the display text of the technique tiers from a fixed table.
 */
#include "game/config/SkillType.h"

#include <array>
#include <string_view>

#include "game/config/EnumNames.h"

namespace {
// Must keep the enumerators' order: 四阶 is 3, and so is its index here.
constexpr auto kNames =
    std::to_array<std::string_view>({"一阶", "二阶", "三阶", "四阶", "五阶", "六阶", "七阶", "八阶", "九阶"});
}  // namespace

std::string DisplayName(SkillType value) { return EnumNames<SkillType::九阶>::Of(value, kNames); }
