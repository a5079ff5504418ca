/*
 * Turns a soul stage into its display text; kNames carries no keys, so its order must match the
 * SoulType members.
 */
#include "game/config/SoulType.h"

#include <array>
#include <string_view>

#include "game/config/EnumNames.h"

namespace {
constexpr auto kNames =
    std::to_array<std::string_view>({"无", "凡境初期", "凡境中期", "凡境后期", "灵境初期", "灵境中期", "灵境后期",
                                     "天境初期", "天境中期", "天境后期", "帝境初期", "帝境中期", "帝境后期"});
}  // namespace

std::string DisplayName(SoulType value) { return EnumNames<SoulType::帝境后期>::Of(value, kNames); }
