/*
 * Finds a constitution's display text by its position, so kNames must follow the enum's member
 * order exactly.
 */
#include "game/config/ConstitutionType.h"

#include <array>
#include <string_view>

#include "game/config/EnumNames.h"

namespace {
constexpr auto kNames =
    std::to_array<std::string_view>({"普通", "灵体", "妖体", "神王体", "太阴体", "太阳体", "荒体", "圣体", "混沌体"});
}  // namespace

std::string DisplayName(ConstitutionType value) { return EnumNames<ConstitutionType::混沌体>::Of(value, kNames); }
