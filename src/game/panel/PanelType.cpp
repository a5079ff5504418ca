#include "game/panel/PanelType.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 28> kNames = {
    "Level",    "Challenge", "Map",   "SkillAttribute",  "EquipmentAttribute", "SpiritAttribute", "Spirit",
    "Endless",  "PropAttribute", "Bag", "Shop",          "Role",               "Sect",            "RoleCultivation",
    "Probability", "MagicWash", "RoleEp", "Dan",         "RefineDan",          "DanAttribute",    "SectShop",
    "Gift",     "Other",     "Magic", "DanAmount",       "SectShopAmount",     "Cave",            "SpiritEp",
};
}  // namespace

std::string DisplayName(PanelType type) {
    const auto index = static_cast<int32_t>(type);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return std::string(kNames[index]);
    return std::to_string(index);
}
