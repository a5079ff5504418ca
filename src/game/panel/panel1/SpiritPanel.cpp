#include "game/panel/panel1/SpiritPanel.h"

#include <algorithm>
#include <string>

#include "game/config/UserConfig.h"
#include "game/manager/PoolManager.h"
#include "game/manager/UIManager.h"
#include "game/prefab/SpiritPrefab.h"
#include "game/tool/ConstValue.h"

SpiritPanel* SpiritPanel::Find() {
    UIManager* ui = UIManager::Instance();
    return ui ? &dynamic_cast<SpiritPanel&>(ui->GetPanel(PanelType::Spirit)) : nullptr;
}

void SpiritPanel::Awake() {
    buy_Btn->AddListener([this] { BuySpirit(); });
}

void SpiritPanel::Init(const std::vector<std::shared_ptr<SpiritConfig>>& configs) {
    if (!configs.empty()) ShowListArea();
    for (const auto& spirit : configs) AddSpiritPrefab(spirit);
    UpdateCapacity();
}

void SpiritPanel::AddSpiritPrefab(const std::shared_ptr<SpiritConfig>& spiritConfig) {
    ShowListArea();
    auto* entry = engine::Instantiate(prefab, *content).GetComponent<SpiritPrefab>();
    entry->SetSpiritConfig(spiritConfig);
    spiritPrefabs.push_back(entry);
    UpdateCapacity();
}

void SpiritPanel::RefreshSpiritPrefab(const std::shared_ptr<SpiritConfig>& spiritConfig) {
    const auto entry = EntryOf(spiritConfig);
    if (entry != spiritPrefabs.end()) (*entry)->SetSpiritConfig(spiritConfig);
}

void SpiritPanel::DestroyPrefab(const std::shared_ptr<SpiritConfig>& spiritConfig) {
    const auto entry = EntryOf(spiritConfig);
    if (entry == spiritPrefabs.end()) return;
    engine::GameObject& object = (*entry)->gameObject();
    spiritPrefabs.erase(entry);
    engine::Destroy(object);
    UpdateCapacity();
}

void SpiritPanel::UpdateCapacity() {
    capacity_Txt->text = "容量:" + std::to_string(spiritPrefabs.size()) + "/" +
                         std::to_string(ConstValue::SPIRIT_CAPACITY);
}

void SpiritPanel::ShowListArea() {
    if (!root1->activeSelf()) root1->SetActive(true);
    if (root2->activeSelf()) root2->SetActive(false);
}

void SpiritPanel::BuySpirit() {
    UserConfig& profile = UserConfig::Instance();
    if (profile.Diamond() < UserConfig::SPIRIT_PRICE) {
        PoolManager::Instance()->OutMsg(ConstValue::DIAMOND_AMOUNT_NOT_ENOUGH_MSG);
        return;
    }
    if (profile.SpiritList().size() >= ConstValue::SPIRIT_CAPACITY) {
        PoolManager::Instance()->OutMsg(ConstValue::SPIRIT_FULL_MSG);
        return;
    }
    profile.Spirit_Buy();
}

std::vector<SpiritPrefab*>::iterator SpiritPanel::EntryOf(const std::shared_ptr<SpiritConfig>& spiritConfig) {
    return std::find_if(spiritPrefabs.begin(), spiritPrefabs.end(),
                        [&](const SpiritPrefab* entry) { return entry->GetSpiritConfig() == spiritConfig; });
}
