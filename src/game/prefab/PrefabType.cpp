#include "game/prefab/PrefabType.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 3> kNames = {"Map", "Skill", "Equipment"};
}  // namespace

std::string DisplayName(PrefabType type) {
    const auto index = static_cast<int32_t>(type);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return std::string(kNames[index]);
    return std::to_string(index);
}
