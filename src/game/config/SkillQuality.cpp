#include "game/config/SkillQuality.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 9> kNames = {"一星", "二星", "三星", "四星", "五星",
                                                    "六星", "七星", "八星", "九星"};
}  // namespace

std::string DisplayName(SkillQuality value) {
    const auto index = static_cast<int32_t>(value);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return std::string(kNames[index]);
    return std::to_string(index);
}
