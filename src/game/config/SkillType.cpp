#include "game/config/SkillType.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 9> kNames = {"一阶", "二阶", "三阶", "四阶", "五阶",
                                                    "六阶", "七阶", "八阶", "九阶"};
}  // namespace

std::string DisplayName(SkillType value) {
    const auto index = static_cast<int32_t>(value);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return std::string(kNames[index]);
    return std::to_string(index);
}
