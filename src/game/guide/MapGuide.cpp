#include "game/guide/MapGuide.h"

#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "game/config/UserConfig.h"
#include "game/guide/KillOdds.h"
#include "game/guide/MapGates.h"
#include "game/guide/MapRowLook.h"
#include "game/guide/MapVerdict.h"
#include "game/manager/JsonManager.h"
#include "game/panel/panel1/LevelPanel.h"
#include "game/panel/panel1/MapPanel.h"
#include "game/prefab/MapPrefab.h"

std::string MapGuide::RangeLine(const MapConfig& map) { return "敌人生命" + MapVerdict::Range(map.minhp, map.maxhp); }

std::string MapGuide::PayLine(const MapConfig& map) {
    return "每杀经验" + MapVerdict::Range(map.minep, map.maxep) + " 金币" + MapVerdict::Range(map.mingold, map.maxgold);
}

std::string MapGuide::VerdictLine(const MapConfig& map, int32_t attack, float strikeSeconds) {
    const MapVerdict verdict = MapVerdict::Of(map, attack, strikeSeconds);
    const std::string damage = MapVerdict::Range(KillOdds::LeastDamage(attack), KillOdds::MostDamage(attack));
    if (verdict.chance <= 0) return "敌人过强:你的伤害" + damage + ",击杀率0%";
    return "击杀率" + MapVerdict::Percent(verdict.chance) + " · 每分钟经验" +
           std::to_string(std::llround(verdict.expPerMinute)) + " 金币" +
           std::to_string(std::llround(verdict.goldPerMinute));
}

std::optional<std::string> MapGuide::Recommended(const RoleConfig& role, int32_t attack, float strikeSeconds) {
    std::vector<MapConfig> open;
    for (const MapConfig& map : JsonManager::Instance().MapConfigs())
        if (!MapGates::WorldGate(map.type, role)) open.push_back(map);
    const std::optional<size_t> best = MapVerdict::Best(open, attack, strikeSeconds);
    if (!best) return std::nullopt;
    return open[*best].id;
}

void MapGuide::Refresh() {
    UserConfig& profile = UserConfig::Instance();
    const RoleConfig& role = *profile.Role();
    const int32_t attack = profile.Aggressivity();
    DrawGates(role);
    const std::optional<std::string> best = Recommended(role, attack, levelPanel->INTERVAL_TIME);
    for (engine::GameObject* list : {panel->content1, panel->content2, panel->content3})
        for (const auto& child : list->children()) {
            auto* row = child->GetComponent<MapPrefab>();
            auto* look = child->GetComponent<MapRowLook>();
            if (row && look) DrawRow(*row, *look, attack, best);
        }
}

void MapGuide::DrawGates(const RoleConfig& role) {
    DrawGate(*panel->spirit_Btn, MapGates::WorldGate(MapType::灵界, role), true);
    DrawGate(*panel->fairyland_Btn, MapGates::WorldGate(MapType::仙界, role), true);
    DrawGate(*panel->challenge_Btn, MapGates::BossGate(role), false);
    DrawGate(*panel->yao_Btn, MapGates::TowerGate(role), false);
}

void MapGuide::DrawGate(engine::Button& button, const std::optional<std::string>& gate, bool twoLines) {
    const std::string caption = button.gameObject().GetComponent<engine::Text>()->text;
    const float size = button.gameObject().GetComponent<engine::Text>()->fontSize;
    auto found = marked_.find(&button);
    const std::string& built = found != marked_.end() ? found->second.built.Caption() : caption;
    if (!gate) return Mark(button, false, looks.locked, built, size);
    if (twoLines) return Mark(button, true, looks.locked, built + "\n" + *gate, looks.gateTextSize);
    Mark(button, true, looks.locked, built + " · " + *gate + "解锁", size);
}

void MapGuide::DrawRow(MapPrefab& row, MapRowLook& look, int32_t attack, const std::optional<std::string>& best) {
    const MapConfig& map = row.GetMapConfig();
    const float strike = levelPanel->INTERVAL_TIME;
    const double chance = MapVerdict::Of(map, attack, strike).chance;
    look.range_Txt->text = RangeLine(map);
    look.pay_Txt->text = PayLine(map);
    look.verdict_Txt->text = VerdictLine(map, attack, strike);
    look.verdict_Txt->color = chance >= 1 ? looks.sure : chance > 0 ? looks.chancy : looks.hopeless;
    look.seal->SetActive(best && map.id == best);
    const bool fought = levelPanel->gameObject().activeSelf() && map.id && levelPanel->Map().id == map.id;
    Mark(*row.t_Btn, fought, looks.inUse, IN_USE, row.t_Btn->gameObject().GetComponent<engine::Text>()->fontSize);
}

void MapGuide::Mark(engine::Button& button, bool on, const BuiltLook::Look& look, const std::string& caption,
                    float size) {
    auto found = marked_.find(&button);
    if (found == marked_.end()) {
        engine::GameObject& object = button.gameObject();
        found =
            marked_
                .emplace(&button,
                         Marked{BuiltLook(*object.GetComponent<engine::Image>(), *object.GetComponent<engine::Text>())})
                .first;
    }
    Marked& marked = found->second;
    if (marked.on == on) return;
    marked.on = on;
    if (on)
        marked.built.Show(look, caption, size);
    else
        marked.built.Restore();
}
