/*
 * Looks up the text shown for a world.
 */
#include "game/config/MapType.h"

#include <array>
#include <string_view>

#include "game/config/EnumNames.h"

namespace {
// Entries follow MapType's declaration order; a new world needs its entry in the same place.
constexpr auto kNames = std::to_array<std::string_view>({"人界", "灵界", "仙界"});
}  // namespace

std::string DisplayName(MapType value) { return EnumNames<MapType::仙界>::Of(value, kNames); }
