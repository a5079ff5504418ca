#include "game/config/ConstitutionType.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 9> kNames = {"普通",   "灵体", "妖体", "神王体", "太阴体",
                                                    "太阳体", "荒体", "圣体", "混沌体"};
}  // namespace

std::string DisplayName(ConstitutionType value) {
    const auto index = static_cast<int32_t>(value);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return std::string(kNames[index]);
    return std::to_string(index);
}
