/*
 * Sorts the maps into three world lists and guards the ways into the higher worlds, the bosses and
 * the tower. Awake fills the lists once from the configuration; after that the world buttons only
 * switch which list is visible. Each guarded handler reads the current character at the press and
 * returns with a message before changing anything, so a refusal leaves the list on show as it was.
 */
#include "game/panel/panel1/MapPanel.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/EndlessPanel.h"
#include "game/prefab/MapPrefab.h"
#include "game/rules/Gates.h"
#include "game/tool/ConstValue.h"
#include "game/tool/Refuse.h"

namespace {

const RoleConfig& Role() { return *UserConfig::Instance().Role(); }

}  // namespace

void MapPanel::Awake() {
    FillLists();
    human_Btn->AddListener([this] { OnHuman(); });
    spirit_Btn->AddListener([this] { OnSpirit(); });
    fairyland_Btn->AddListener([this] { OnFairyland(); });
    challenge_Btn->AddListener([this] { OnChallenge(); });
    yao_Btn->AddListener([this] { OnEndless(); });
}

void MapPanel::FillLists() {
    for (const MapConfig& map : JsonManager::Instance().MapConfigs()) {
        engine::GameObject& entry = engine::Instantiate(map_Prefab, ListOf(map.type));
        entry.GetComponent<MapPrefab>()->SetMapConfig(map);
    }
}

// A type other than the first two worlds falls into the third list, so a new world would need its
// own case here.
engine::GameObject& MapPanel::ListOf(MapType type) const {
    if (type == MapType::人界) return *content1;
    if (type == MapType::灵界) return *content2;
    return *content3;
}

// The chosen list is switched on first and the other two off, whichever was showing before, so no
// current list has to be remembered.
void MapPanel::ShowList(engine::GameObject& list) {
    list.SetActive(true);
    for (engine::GameObject* content : {content1, content2, content3})
        if (content != &list) content->SetActive(false);
}

void MapPanel::OnHuman() { ShowList(*content1); }

void MapPanel::OnSpirit() {
    // Realm and level are tested apart because each has its own message. A character short of both
    // is told about the realm first.
    if (!Gates::SPIRIT_MAPS.RealmReached(Role())) return Refuse("角色要达到化神境");
    if (!Gates::SPIRIT_MAPS.GradeReached(Role()))
        return Refuse("角色要达到" + std::to_string(Gates::SPIRIT_MAPS.grade) + "级");
    ShowList(*content2);
}

void MapPanel::OnFairyland() {
    if (!Gates::FAIRYLAND_MAPS.RealmReached(Role())) return Refuse("角色境界不足");
    if (!Gates::FAIRYLAND_MAPS.GradeReached(Role()))
        return Refuse("角色等级达到" + std::to_string(Gates::FAIRYLAND_MAPS.grade));
    ShowList(*content3);
}

void MapPanel::OnChallenge() {
    if (!Gates::BOSSES.OpenTo(Role())) return Refuse(ConstValue::UnlocksAt(Gates::BOSSES.grade));
    UIManager::Instance()->ShowPanel(PanelType::Challenge);
}

void MapPanel::OnEndless() {
    if (!Gates::TOWER.OpenTo(Role())) return Refuse(ConstValue::UnlocksAt(Gates::TOWER.grade));
    // Showing the panel does not begin a fight by itself; Challenge_Endless sets the floor's enemy
    // and clears the clock. Pressing the button during a tower fight therefore starts the attempt
    // over.
    UIManager::Instance()->Show_EndlessPanel().Challenge_Endless();
}
