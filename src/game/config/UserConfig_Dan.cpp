// The profile's pills: finding a stack by name and taking pills from it.
#include <algorithm>

#include "game/config/UserConfig.h"

std::shared_ptr<DanConfig> UserConfig::Dan_Find(const std::string& name) const {
    const auto& pills = userinfo->dan_List;
    const auto found = std::find_if(pills.begin(), pills.end(), [&name](const std::shared_ptr<DanConfig>& dan) {
        return dan->name == name;
    });
    return found != pills.end() ? *found : nullptr;
}

void UserConfig::Dan_Use(std::shared_ptr<DanConfig> dan, int32_t amount) {
    dan->amount -= amount;
    if (dan->amount > 0) return;
    auto& pills = userinfo->dan_List;
    pills.erase(std::remove(pills.begin(), pills.end(), dan), pills.end());
}
