/*
 * Ranks the maps whose gate is open by experience per strike and has Routes show the winner when
 * it differs from the one remembered in shown_. The index in the map table identifies a map here,
 * while Routes wants its place within its tab, so Go converts it.
 */
#include "front/headless/simulate/MapChoice.h"

#include <algorithm>

#include "front/headless/simulate/Routes.h"
#include "front/headless/simulate/Valuation.h"
#include "game/manager/JsonManager.h"
#include "game/rules/Gates.h"

bool MapChoice::Open(const MapConfig& map, const RoleConfig& role) {
    if (map.type == MapType::灵界) return Gates::SPIRIT_MAPS.OpenTo(role);
    if (map.type == MapType::仙界) return Gates::FAIRYLAND_MAPS.OpenTo(role);
    return true;
}

void MapChoice::Go(PlayerHands& hands, const UserInfo& info, int32_t attack) {
    const auto& maps = JsonManager::Instance().MapConfigs();
    std::optional<size_t> best;
    double bestPay = 0;
    for (size_t i = 0; i < maps.size(); ++i) {
        if (!Open(maps[i], *info.roleconfig)) continue;
        const double pay = Valuation::ExperiencePerStrike(maps[i], attack);
        if (!best || pay > bestPay) best = i, bestPay = pay;
    }
    if (!best || best == shown_) return;
    const MapConfig& map = maps[*best];
    // Counts the earlier maps of the same type: for types A, A, B, B and best index 3, one B
    // precedes it, so the tab index is 1.
    const auto inTab = std::count_if(maps.begin(), maps.begin() + static_cast<std::ptrdiff_t>(*best),
                                     [&](const MapConfig& other) { return other.type == map.type; });
    Routes(hands).ShowMap(map.type, static_cast<size_t>(inTab));
    shown_ = best;
}

std::string MapChoice::Shown() const {
    return shown_ ? JsonManager::Instance().MapConfigs()[*shown_].name.value_or("") : std::string();
}
