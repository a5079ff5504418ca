#include "front/headless/simulate/MapChoice.h"

#include <algorithm>
#include <string>

#include "game/manager/JsonManager.h"
#include "game/panel/panel1/BattlePanel.h"
#include "game/rules/Gates.h"

namespace {

// A strike deals the attack plus a draw in [0, 10).
constexpr int32_t STRIKE_SPREAD = 10;

const char* TabButton(MapType type) {
    if (type == MapType::人界) return "MapPanel/human_Btn";
    if (type == MapType::灵界) return "MapPanel/spirit_Btn";
    return "MapPanel/fairyland_Btn";
}

const char* TabList(MapType type) {
    if (type == MapType::人界) return "content1";
    if (type == MapType::灵界) return "content2";
    return "content3";
}

}  // namespace

double MapChoice::PayPerStrike(const MapConfig& map, int32_t attack) {
    // Enemies' hit points are drawn from minhp to maxhp, both included; a strike kills when
    // its damage reaches them.
    int64_t kills = 0;
    for (int32_t spread = 0; spread < STRIKE_SPREAD; ++spread) {
        const int64_t damage = int64_t{attack} + spread;
        kills += std::clamp<int64_t>(damage - map.minhp + 1, 0, int64_t{map.maxhp} - map.minhp + 1);
    }
    const double share = static_cast<double>(kills) / (STRIKE_SPREAD * (int64_t{map.maxhp} - map.minhp + 1.0));
    const double pay = (map.minep + map.maxep + map.mingold + map.maxgold) / 2.0;
    return share * pay;
}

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
        const double pay = PayPerStrike(maps[i], attack);
        if (!best || pay > bestPay) best = i, bestPay = pay;
    }
    if (!best || best == shown_) return;
    const MapConfig& map = maps[*best];
    const auto inTab = std::count_if(maps.begin(), maps.begin() + static_cast<std::ptrdiff_t>(*best),
                                     [&](const MapConfig& other) { return other.type == map.type; });
    hands.Tap("DownPanel/map_Btn");
    hands.Tap(TabButton(map.type));
    hands.Tap(std::string("MapPanel/") + TabList(map.type) + "/MapPrefab[" + std::to_string(inTab) + "]/t_Btn");
    shown_ = best;
}
