/*
 * Restores shared ownership between the in-use fields and their lists by searching each list for a
 * flagged element. Afterwards a change made through the field shows in the list too.
 */
#include "game/config/UserInfo.h"

#include <algorithm>

namespace {

// The first element of `list` that `inUse` flags, else `current` unchanged.
template <class T, class Flag>
void LinkFirstFlagged(std::shared_ptr<T>& current, const std::vector<std::shared_ptr<T>>& list, Flag inUse) {
    // With several flagged elements the earliest wins; an empty list leaves the field alone.
    const auto flagged = std::find_if(list.begin(), list.end(), [&](const auto& item) { return inUse(*item); });
    if (flagged != list.end()) current = *flagged;
}

}  // namespace

void UserInfo::RelinkInUseItems() {
    LinkFirstFlagged(equipmentconfig, equipment_list, [](const EquipmentConfig& e) { return e.isequip; });
    LinkFirstFlagged(skillconfig, skill_List, [](const SkillConfig& s) { return s.isepuipment; });
    LinkFirstFlagged(spiritconfig, spirit_List, [](const SpiritConfig& s) { return s.isequip; });
    LinkFirstFlagged(magicconfig, magic_List, [](const MagicConfig& m) { return m.isequip; });
}
