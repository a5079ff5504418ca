/*
 * Supplies the display text of the star ranks from a fixed table.
 */
#include "game/config/SkillQuality.h"

#include <array>
#include <string_view>

#include "game/config/EnumNames.h"

namespace {
// Same order as the enumerators: 三星 is 2, and so is its index here.
constexpr auto kNames =
    std::to_array<std::string_view>({"一星", "二星", "三星", "四星", "五星", "六星", "七星", "八星", "九星"});
}  // namespace

std::string DisplayName(SkillQuality value) { return EnumNames<SkillQuality::九星>::Of(value, kNames); }
