/*
 * Names PrefabType values through EnumNames; kNames keeps the enum's own order: Map, Skill,
 * Equipment.
 */
#include "game/prefab/PrefabType.h"

#include <array>
#include <string_view>

#include "game/config/EnumNames.h"

namespace {
constexpr auto kNames = std::to_array<std::string_view>({"Map", "Skill", "Equipment"});
}  // namespace

std::string DisplayName(PrefabType type) { return EnumNames<PrefabType::Equipment>::Of(type, kNames); }
