/*
 * Turns a panel type into its member name for messages, such as the error UIManager raises when no
 * panel answers a type: an unanswered Bag gives "Bag为空".
 */
#include "game/panel/PanelType.h"

#include <array>
#include <string_view>

#include "game/config/EnumNames.h"

namespace {
// The names stand in the order of the PanelType members, which count up from 0: Bag is 9 and its
// name is the tenth entry. A member added, moved or removed in the enum needs the same change
// here. The array takes its size from this list, so a forgotten name makes it shorter and leaves
// no blank entry.
constexpr auto kNames = std::to_array<std::string_view>({"Level",
                                                         "Challenge",
                                                         "Map",
                                                         "SkillAttribute",
                                                         "EquipmentAttribute",
                                                         "SpiritAttribute",
                                                         "Spirit",
                                                         "Endless",
                                                         "PropAttribute",
                                                         "Bag",
                                                         "Shop",
                                                         "Role",
                                                         "Sect",
                                                         "RoleCultivation",
                                                         "Probability",
                                                         "MagicWash",
                                                         "RoleEp",
                                                         "Dan",
                                                         "RefineDan",
                                                         "DanAttribute",
                                                         "SectShop",
                                                         "Gift",
                                                         "Other",
                                                         "Magic",
                                                         "DanAmount",
                                                         "SectShopAmount",
                                                         "Cave",
                                                         "SpiritEp"});
}  // namespace

// SpiritEp is given as the last member of the enum; a member added after it has to take its place
// here, along with its name in kNames.
std::string DisplayName(PanelType type) { return EnumNames<PanelType::SpiritEp>::Of(type, kNames); }
