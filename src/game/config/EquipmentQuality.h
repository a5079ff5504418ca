#pragma once
#include <cstdint>
#include <string>

// Quality grade of weapons and magic artefacts, lowest first.
// The weapon gacha draws by it; item panels show it and colour names by it.
enum class EquipmentQuality : int32_t {
    拙劣,
    普通,
    优秀,
    精良,
    稀有,
    罕见,
    超级,
    史诗,
    传说,
    神话,
};

// The member name, the text the player sees; the number for a value outside the members.
std::string DisplayName(EquipmentQuality value);
