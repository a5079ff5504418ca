#include "game/config/SoulType.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 13> kNames = {"无",       "凡境初期", "凡境中期", "凡境后期", "灵境初期",
                                                     "灵境中期", "灵境后期", "天境初期", "天境中期", "天境后期",
                                                     "帝境初期", "帝境中期", "帝境后期"};
}  // namespace

std::string DisplayName(SoulType value) {
    const auto index = static_cast<int32_t>(value);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return std::string(kNames[index]);
    return std::to_string(index);
}
