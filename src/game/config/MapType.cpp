#include "game/config/MapType.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 3> kNames = {"人界", "灵界", "仙界"};
}  // namespace

std::string DisplayName(MapType value) {
    const auto index = static_cast<int32_t>(value);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return std::string(kNames[index]);
    return std::to_string(index);
}
