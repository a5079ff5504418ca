#pragma once
#include <cstdint>
#include <string>

// Every screen the panel manager can show, one value per panel class. Panels answer with their
// value; the panel manager finds them by it; navigation and panels ask for screens by it.
enum class PanelType : int32_t {
    Level,
    Challenge,
    Map,
    SkillAttribute,
    EquipmentAttribute,
    SpiritAttribute,
    Spirit,
    Endless,
    PropAttribute,
    Bag,
    Shop,
    Role,
    Sect,
    RoleCultivation,
    Probability,
    MagicWash,
    RoleEp,
    Dan,
    RefineDan,
    DanAttribute,
    SectShop,
    Gift,
    Other,
    Magic,
    DanAmount,
    SectShopAmount,
    Cave,
    SpiritEp,
};

// The member name ("Bag", "Gift"), or the number for a value outside the members.
std::string DisplayName(PanelType type);
