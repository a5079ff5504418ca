// The profile's item actions: upgrades from spare copies, putting a weapon or technique to use,
// items won or bought, props and pills used up, and the bag's lists handed their records at start.
#include <algorithm>
#include <string>

#include "game/config/UserConfig.h"

#include "game/config/InUseFlag.h"
#include "game/manager/PoolManager.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/BagPanel.h"
#include "game/panel/panel1/SpiritPanel.h"
#include "game/panel/panel2/EquipmentAttributePanel.h"
#include "game/panel/panel2/SkillAttributePanel.h"

namespace {

// The bag, or null while there is no scene (a profile on its own has no lists to keep in step).
BagPanel* Bag() { return UIManager::Find<BagPanel>(PanelType::Bag); }

// One operation of one of the bag's lists, called on an item when the scene has the bag.
template <class List, class Record>
auto OnBag(List* BagPanel::*list, void (List::*operation)(const std::shared_ptr<Record>&)) {
    return [list, operation](const std::shared_ptr<Record>& item) {
        if (BagPanel* bag = Bag()) ((bag->*list)->*operation)(item);
    };
}

void ShowMessage(std::string text) {
    if (PoolManager* pool = PoolManager::Instance()) pool->OutMsg(std::move(text));
}

// `field` may belong to a base of Record: the stacks of pills and of props share their fields.
template <class Record, class Owner>
std::shared_ptr<Record> FirstWith(const std::vector<std::shared_ptr<Record>>& owned,
                                  const std::optional<std::string> Owner::*field,
                                  const std::optional<std::string>& value) {
    const auto found = std::find_if(owned.begin(), owned.end(),
                                    [&](const std::shared_ptr<Record>& item) { return (*item).*field == value; });
    return found == owned.end() ? nullptr : *found;
}

// Clears the flag of the item in use and sets it on `item`, which becomes the one in use;
// `redraw` redraws an item's entry.
template <class Record, class Redraw>
void PutInUse(std::shared_ptr<Record>& inUse, InUseFlag Record::*flag, const std::shared_ptr<Record>& item,
              Redraw redraw) {
    if (inUse) {
        (*inUse).*flag = false;
        redraw(inUse);
    }
    (*item).*flag = true;
    inUse = item;
    redraw(item);
}

// A won item stacks on the owned record with its id, else joins the list as a fresh copy of the
// table record; `add` gives the copy its entry.
template <class Record, class Add>
void Win(std::vector<std::shared_ptr<Record>>& owned, const std::shared_ptr<Record>& won, Add add) {
    ShowMessage(won->name.value_or("") + "+1");
    if (const auto stack = FirstWith(owned, &Record::id, won->id)) {
        stack->amount += 1;
        return;
    }
    const auto copy = std::make_shared<Record>(*won);
    owned.push_back(copy);
    add(copy);
}

// Adds `amount` of the table record's kind to the first owned record with the same `key`, and
// `redraw` shows the new count; without one a copy holding exactly `amount` joins the end of the
// list and `add` gives it its entry.
template <class Record, class Owner, class Redraw, class Add>
void Gain(std::vector<std::shared_ptr<Record>>& owned, const std::shared_ptr<Record>& record,
          const std::optional<std::string> Owner::*key, int32_t amount, Redraw redraw, Add add) {
    if (const auto stack = FirstWith(owned, key, (*record).*key)) {
        stack->amount += amount;
        return redraw(stack);
    }
    const auto copy = std::make_shared<Record>(*record);
    copy->amount = amount;
    owned.push_back(copy);
    add(copy);
}

// Lowers the count; at none left the record leaves the list and `remove` takes its entry away,
// otherwise `redraw` shows the new count. The record is held by value: it may be an element of
// `owned` itself.
template <class Record, class Redraw, class Remove>
void Spend(std::vector<std::shared_ptr<Record>>& owned, std::shared_ptr<Record> item, int32_t amount, Redraw redraw,
           Remove remove) {
    item->amount -= amount;
    if (item->amount > 0) return redraw(item);
    std::erase(owned, item);
    remove(item);
}

}  // namespace

void UserConfig::InitBag() {
    if (BagPanel* bag = Bag()) {
        bag->equipmentPanel->Init(userinfo->equipment_list);
        bag->skillPanel->Init(userinfo->skill_List);
        bag->propPanel->Init(userinfo->prop_list);
        bag->danPanel->Init(userinfo->dan_List);
    }
    if (SpiritPanel* spirits = SpiritPanel::Find()) spirits->Init(userinfo->spirit_List);
}

void UserConfig::Equipment_UpGrade(const std::shared_ptr<EquipmentConfig>& equipment) {
    equipment->UpGrade();
    if (auto* detail = UIManager::Find<EquipmentAttributePanel>(PanelType::EquipmentAttribute))
        detail->SetEquipmentConfig(equipment);
    OnBag(&BagPanel::equipmentPanel, &EquipmentPanel::RefreshEquipmentPrefab)(equipment);
}

void UserConfig::Skill_UpGrade(const std::shared_ptr<SkillConfig>& skillConfig) {
    skillConfig->UpGrade();
    if (auto* detail = UIManager::Find<SkillAttributePanel>(PanelType::SkillAttribute))
        detail->SetSkillConfig(skillConfig);
    OnBag(&BagPanel::skillPanel, &SkillPanel::RefreshSkillPrefab)(skillConfig);
}

void UserConfig::Equipment_Equip(const std::shared_ptr<EquipmentConfig>& equipment) {
    PutInUse(userinfo->equipmentconfig, &EquipmentConfig::isequip, equipment,
             OnBag(&BagPanel::equipmentPanel, &EquipmentPanel::RefreshEquipmentPrefab));
}

void UserConfig::Skill_Equip(const std::shared_ptr<SkillConfig>& skillConfig) {
    PutInUse(userinfo->skillconfig, &SkillConfig::isepuipment, skillConfig,
             OnBag(&BagPanel::skillPanel, &SkillPanel::RefreshSkillPrefab));
}

void UserConfig::Equipment_UpdateAmount(const std::shared_ptr<EquipmentConfig>& equipment) {
    Win(userinfo->equipment_list, equipment, OnBag(&BagPanel::equipmentPanel, &EquipmentPanel::AddEquipmentPrefab));
}

void UserConfig::Skill_UpdateAmount(const std::shared_ptr<SkillConfig>& skillConfig) {
    Win(userinfo->skill_List, skillConfig, OnBag(&BagPanel::skillPanel, &SkillPanel::AddSkillPrefab));
}

void UserConfig::Prop_UpdateAmount(const std::shared_ptr<PropConfig>& propConfig, int32_t amount) {
    Gain(userinfo->prop_list, propConfig, &PropConfig::id, amount,
         OnBag(&BagPanel::propPanel, &PropPanel::RefreshPropPrefab),
         OnBag(&BagPanel::propPanel, &PropPanel::AddPropPrefab));
}

void UserConfig::Prop_Buy(const std::shared_ptr<PropConfig>& propConfig, int32_t amount) {
    Gain(userinfo->prop_list, propConfig, &PropConfig::name, amount,
         OnBag(&BagPanel::propPanel, &PropPanel::RefreshPropPrefab),
         OnBag(&BagPanel::propPanel, &PropPanel::AddPropPrefab));
}

void UserConfig::Dan_Buy(const std::shared_ptr<DanConfig>& danConfig, int32_t amount) {
    Gain(userinfo->dan_List, danConfig, &DanConfig::name, amount,
         OnBag(&BagPanel::danPanel, &DanPanel::RefreshDanPrefab), OnBag(&BagPanel::danPanel, &DanPanel::AddDanPrefab));
}

void UserConfig::Prop_Use(std::shared_ptr<PropConfig> prop, int32_t amount) {
    Spend(userinfo->prop_list, std::move(prop), amount, OnBag(&BagPanel::propPanel, &PropPanel::RefreshPropPrefab),
          OnBag(&BagPanel::propPanel, &PropPanel::DestroyPropPrefab));
}

void UserConfig::Dan_Use(std::shared_ptr<DanConfig> dan, int32_t amount) {
    Spend(userinfo->dan_List, std::move(dan), amount, OnBag(&BagPanel::danPanel, &DanPanel::RefreshDanPrefab),
          OnBag(&BagPanel::danPanel, &DanPanel::DestroyDanPrefab));
}

std::shared_ptr<PropConfig> UserConfig::Prop_Find(const std::string& name) const {
    return FirstWith(userinfo->prop_list, &PropConfig::name, std::optional<std::string>(name));
}
