#include "game/config/EquipmentQuality.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 10> kNames = {"拙劣", "普通", "优秀", "精良", "稀有",
                                                     "罕见", "超级", "史诗", "传说", "神话"};
}  // namespace

std::string DisplayName(EquipmentQuality value) {
    const auto index = static_cast<int32_t>(value);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return std::string(kNames[index]);
    return std::to_string(index);
}
