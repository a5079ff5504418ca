/*
 * Each frame this takes a snapshot of the fight on stage and rewrites the labels only if it
 * differs from the last one drawn. The snapshot holds what can change the wording or hide a plate;
 * the texts come from static functions that work on the figures handed to them. Advice takes
 * precedence over the tower line.
 */
#include "game/guide/FightAdvice.h"

#include <optional>

#include "game/config/UserConfig.h"
#include "game/guide/KillOdds.h"
#include "game/guide/MapGuide.h"
#include "game/guide/MapVerdict.h"
#include "game/guide/ProfileRevision.h"
#include "game/manager/JsonManager.h"
#include "game/panel/panel1/EndlessPanel.h"
#include "game/panel/panel1/LevelPanel.h"
#include "game/rules/TowerCycle.h"

namespace {

// With no chance at all, one failure is enough; at a chance of 0.2 the caption waits for the
// third. Without a failure nothing is due, even at zero chance.
bool AdviceDue(int32_t fails, double chance) {
    return fails >= FightAdvice::FAILS_BEFORE_ADVICE || (fails >= 1 && chance <= 0);
}

std::string Damage(int32_t attack) {
    return MapVerdict::Range(KillOdds::LeastDamage(attack), KillOdds::MostDamage(attack));
}

// The name of the map with that id, or nothing.
std::optional<std::string> MapName(const std::optional<std::string>& id) {
    if (!id) return std::nullopt;
    for (const MapConfig& map : JsonManager::Instance().MapConfigs())
        if (map.id == id) return map.name;
    return std::nullopt;
}

// The floor enemy's life, as the tower builds it.
int32_t FloorLife(int32_t floor) {
    const auto& floors = JsonManager::Instance().EndlessConfigs();
    // An empty table gives a life of 0 rather than asking TowerCycle for an enemy from no floors.
    if (floors.empty()) return 0;
    return TowerCycle::EnemyOf(floor, floors).hp;
}

}  // namespace

std::string FightAdvice::MapAdvice(const MapConfig& map, int32_t fails, int32_t attack, const RoleConfig& role,
                                   float strikeSeconds) {
    const double chance = KillOdds::Chance(attack, map.minhp, map.maxhp);
    if (!AdviceDue(fails, chance)) return "";
    const std::string head =
        "敌人过强:你的伤害" + Damage(attack) + ",敌人生命" + MapVerdict::Range(map.minhp, map.maxhp) + "\n";
    const std::optional<std::string> best = MapGuide::Recommended(role, attack, strikeSeconds);
    // When the best map is the one being fought on, or its id has no entry in the table, the
    // advice falls through to raising damage.
    if (best && best != map.id)
        if (const std::optional<std::string> name = MapName(best)) return head + "去「地图」换到推荐的" + *name;
    return head + "先去提升伤害:突破境界,换上更强的装备和功法";
}

std::string FightAdvice::TowerAdvice(int32_t hp, int32_t fails, int32_t attack) {
    if (!AdviceDue(fails, KillOdds::Chance(attack, hp))) return "";
    return "此层过强:你的伤害" + Damage(attack) + ",敌人生命" + std::to_string(hp) + "\n回地图历练,提升伤害后再来";
}

std::string FightAdvice::TowerLine(int32_t floor, int32_t hp, int32_t exp, int32_t attack) {
    return "本层击杀率" + MapVerdict::Percent(KillOdds::Chance(attack, hp)) + " · 每层经验" + std::to_string(exp) +
           " 钻石" + std::to_string(TowerCycle::FLOOR_DIAMONDS) + " · 下一层生命" +
           std::to_string(FloorLife(floor + 1));
}

void FightAdvice::Update() {
    const Moment now = Now();
    if (now == drawn_) return;
    drawn_ = now;
    Draw(now);
}

FightAdvice::Moment FightAdvice::Now() const {
    Moment moment;
    // The tower is tested first, so it wins if both panels are active.
    if (endlessPanel->gameObject().activeSelf()) {
        moment.panel = endlessPanel;
        moment.floor = UserConfig::Instance().Endless_Index();
    } else if (levelPanel->gameObject().activeSelf()) {
        moment.panel = levelPanel;
    } else {
        // The null panel makes Draw blank both texts and hide both plates.
        return moment;
    }
    moment.fails = moment.panel->FailsInARow();
    moment.reported = moment.panel->fight_Txt && !moment.panel->fight_Txt->text.empty();
    moment.celebrated = moment_root && moment_root->activeSelf();
    moment.hp = moment.panel->GetEnemyConfig().hp;
    // The snapshot does not hold the attack, which Draw reads from the profile; the revision
    // brings a redraw when that moves while the fight itself stands still.
    moment.revision = ProfileRevision::Now();
    return moment;
}

void FightAdvice::Draw(const Moment& moment) {
    std::string advice;
    std::string tower;
    if (moment.panel) {
        UserConfig& profile = UserConfig::Instance();
        const int32_t attack = profile.Aggressivity();
        if (moment.panel == endlessPanel) {
            advice = TowerAdvice(moment.hp, moment.fails, attack);
            tower = TowerLine(moment.floor, moment.hp, endlessPanel->GetEnemyConfig().ep, attack);
        } else {
            advice = MapAdvice(levelPanel->Map(), moment.fails, attack, *profile.Role(), levelPanel->INTERVAL_TIME);
        }
    }
    // Written on every draw, so an empty string also takes down the caption of an earlier fight.
    advice_Txt->text = advice;
    advice_plate->SetActive(!advice.empty());
    tower_Txt->text = tower;
    tower_plate->SetActive(advice.empty() && !tower.empty() && !moment.reported && !moment.celebrated);
}
