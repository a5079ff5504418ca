/*
 * Redraws the map screen's hints when something they depend on has changed. Refresh gathers the
 * current inputs with Now, compares them with `drawn_`, and redraws only the affected parts:
 * gates, recommendation, verdicts and the fought row. Rows are found before they are drawn, and
 * `drawn_` is replaced last because the steps before it compare against the old values. Button
 * changes go through Mark, which remembers each button's built look so that it can be restored.
 */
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
    // Without a chance both rates would read 0, so the line names the damage range instead.
    if (verdict.chance <= 0) return HopelessLine(attack);
    return "击杀率" + MapVerdict::Percent(verdict.chance) + " · 每分钟经验" +
           std::to_string(std::llround(verdict.expPerMinute)) + " 金币" +
           std::to_string(std::llround(verdict.goldPerMinute));
}

std::string MapGuide::HopelessLine(int32_t attack) {
    return "敌人过强:你的伤害" + MapVerdict::Range(KillOdds::LeastDamage(attack), KillOdds::MostDamage(attack)) +
           ",击杀率0%";
}

std::optional<std::string> MapGuide::Recommended(const RoleConfig& role, int32_t attack, float strikeSeconds) {
    // An empty answer from WorldGate means open, hence the negation. Both are worked out once,
    // ahead of the pass over the maps.
    const bool spirit = !MapGates::WorldGate(MapType::灵界, role),
               fairyland = !MapGates::WorldGate(MapType::仙界, role);
    const std::vector<MapConfig>& maps = JsonManager::Instance().MapConfigs();
    const std::optional<size_t> best = MapVerdict::Best(maps, attack, strikeSeconds, [&](const MapConfig& map) {
        return map.type == MapType::人界 || (map.type == MapType::灵界 ? spirit : fairyland);
    });
    if (!best) return std::nullopt;
    return maps[*best].id;
}

MapGuide::Inputs MapGuide::Now() const {
    UserConfig& profile = UserConfig::Instance();
    const RoleConfig& role = *profile.Role();
    Inputs now{.attack = profile.Aggressivity(),
               .strikeSeconds = levelPanel->INTERVAL_TIME,
               .realm = role.stateConfig.type,
               .grade = role.grade};
    // `fought` stays empty while the level panel is inactive, so a map it still holds is not
    // marked.
    if (levelPanel->gameObject().activeSelf()) now.fought = levelPanel->Map().id;
    // The total over the three lists is how Refresh notices that rows came or went.
    for (const engine::GameObject* list : {panel->content1, panel->content2, panel->content3})
        now.rows += list->children().size();
    return now;
}

void MapGuide::Refresh() {
    const Inputs now = Now();
    if (drawn_ == now) return;
    // True on the first draw too. As it is tested first in the two conditions below, `drawn_` is
    // not dereferenced while empty.
    const bool whole = !drawn_ || drawn_->rows != now.rows;
    const bool gates = whole || drawn_->realm != now.realm || drawn_->grade != now.grade;
    const bool damage = whole || drawn_->attack != now.attack || drawn_->strikeSeconds != now.strikeSeconds;
    const RoleConfig& role = *UserConfig::Instance().Role();
    if (whole) FindRows();
    if (gates) DrawGates(role);
    // Kept so that the loop can take the seal off the old row as well as put it on the new one.
    const std::optional<std::string> sealed = best_;
    // The ranking depends on which worlds are open and on the damage, so either change calls for
    // it. It walks all the maps, which other changes are spared.
    if (gates || damage) best_ = Recommended(role, now.attack, now.strikeSeconds);
    const std::optional<std::string> fought = drawn_ ? drawn_->fought : std::nullopt;
    // The same text serves each hopeless row, so it is built once per refresh.
    const std::string hopeless = damage ? HopelessLine(now.attack) : "";
    if (whole || damage || best_ != sealed || fought != now.fought)
        for (Row& row : rows_) {
            const std::optional<std::string>& id = row.prefab->GetMapConfig().id;
            if (damage) DrawVerdict(row, now, hopeless);
            // `best_` is tested as well because two empty optionals compare equal: a map without
            // an id would otherwise wear the seal when nothing is recommended.
            if (whole || id == sealed || id == best_) row.look->seal->SetActive(best_ && id == best_);
            // Only the row left and the row entered change. `id &&` keeps a map without an id from
            // matching an empty `fought`.
            if (whole || id == fought || id == now.fought) DrawInUse(*row.prefab, id && id == now.fought);
        }
    // Last, since DrawVerdict still reads the previous strike interval from it.
    drawn_ = now;
}

// Rebuilds the row list from the children that have both components. The range and pay lines come
// from the table alone, so they are written here and not on each damage change. The empty chance
// makes the next DrawVerdict write the row.
void MapGuide::FindRows() {
    rows_.clear();
    for (engine::GameObject* list : {panel->content1, panel->content2, panel->content3})
        for (const auto& child : list->children()) {
            auto* prefab = child->GetComponent<MapPrefab>();
            auto* look = child->GetComponent<MapRowLook>();
            if (!prefab || !look) continue;
            look->range_Txt->text = RangeLine(prefab->GetMapConfig());
            look->pay_Txt->text = PayLine(prefab->GetMapConfig());
            rows_.push_back({prefab, look, std::nullopt});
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
    // A locked button's text already contains its gate, so the caption is extended from the built
    // one; otherwise the gate would be appended twice. Before Mark has seen the button, its
    // present text is the built one.
    const std::string& built = found != marked_.end() ? found->second.built.Caption() : caption;
    if (!gate) return Mark(button, false, looks.locked, built, size);
    if (twoLines) return Mark(button, true, looks.locked, built + "\n" + *gate, looks.gateTextSize);
    Mark(button, true, looks.locked, built + " · " + *gate + "解锁", size);
}

void MapGuide::DrawVerdict(Row& row, const Inputs& now, const std::string& hopeless) const {
    const MapConfig& map = row.prefab->GetMapConfig();
    const double chance = MapVerdict::Of(map, now.attack, now.strikeSeconds).chance;
    const bool strikeSame = drawn_ && drawn_->strikeSeconds == now.strikeSeconds;
    // With the same chance and interval the rates are the same too, so the text stands, as when
    // more attack leaves a chance at 1. Hopeless rows go on, because their text names the attack's
    // damage.
    if (chance > 0 && row.drawnChance == chance && strikeSame) return;
    row.drawnChance = chance;
    engine::Text& verdict = *row.look->verdict_Txt;
    verdict.text = chance > 0 ? VerdictLine(map, now.attack, now.strikeSeconds) : hopeless;
    verdict.color = chance >= 1 ? looks.sure : chance > 0 ? looks.chancy : looks.hopeless;
}

void MapGuide::DrawInUse(MapPrefab& row, bool fought) {
    Mark(*row.t_Btn, fought, looks.inUse, IN_USE, row.t_Btn->gameObject().GetComponent<engine::Text>()->fontSize);
}

void MapGuide::Mark(engine::Button& button, bool on, const BuiltLook::Look& look, const std::string& caption,
                    float size) {
    auto found = marked_.find(&button);
    if (found == marked_.end()) {
        engine::GameObject& object = button.gameObject();
        // The built look is captured at the first call for a button, so that call must come before
        // anything else restyles it.
        found =
            marked_
                .emplace(&button,
                         Marked{BuiltLook(*object.GetComponent<engine::Image>(), *object.GetComponent<engine::Text>())})
                .first;
    }
    Marked& marked = found->second;
    // `on` starts false, so a first call with false only records the look. While the state holds,
    // a different caption or size is not written either.
    if (marked.on == on) return;
    marked.on = on;
    if (on)
        marked.built.Show(look, caption, size);
    else
        marked.built.Restore();
}
