/*
 * Finds a quality's display text by index; reordering kNames alone would still compile but
 * mislabel the qualities.
 */
#include "game/config/EquipmentQuality.h"

#include <array>
#include <string_view>

#include "game/config/EnumNames.h"

namespace {
constexpr auto kNames =
    std::to_array<std::string_view>({"拙劣", "普通", "优秀", "精良", "稀有", "罕见", "超级", "史诗", "传说", "神话"});
}  // namespace

std::string DisplayName(EquipmentQuality value) { return EnumNames<EquipmentQuality::神话>::Of(value, kNames); }
