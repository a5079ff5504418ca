// The profile's pills: finding a stack by name (taking pills from it is with the other items).
#include <algorithm>

#include "game/config/UserConfig.h"

std::shared_ptr<DanConfig> UserConfig::Dan_Find(const std::string& name) const {
    const auto& pills = userinfo->dan_List;
    const auto found = std::find_if(pills.begin(), pills.end(),
                                    [&name](const std::shared_ptr<DanConfig>& dan) { return dan->name == name; });
    return found != pills.end() ? *found : nullptr;
}
