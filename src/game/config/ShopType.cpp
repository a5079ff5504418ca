#include "game/config/ShopType.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 3> kNames = {"武器", "功法", "精灵"};
}  // namespace

std::string DisplayName(ShopType value) {
    const auto index = static_cast<int32_t>(value);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return std::string(kNames[index]);
    return std::to_string(index);
}
