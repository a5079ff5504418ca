/*
 * Looks up the title shown for a shop.
 */
#include "game/config/ShopType.h"

#include <array>
#include <string_view>

#include "game/config/EnumNames.h"

namespace {
// Entries follow ShopType's declaration order; a new kind needs its entry in the same place.
constexpr auto kNames = std::to_array<std::string_view>({"武器", "功法", "精灵"});
}  // namespace

std::string DisplayName(ShopType value) { return EnumNames<ShopType::精灵>::Of(value, kNames); }
