#include "game/panel/panel1/SpiritPanel.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/manager/PoolManager.h"
#include "game/tool/ConstValue.h"

void SpiritPanel::Awake() {
    buy_Btn->AddListener([this] { BuySpirit(); });
}

void SpiritPanel::Init(const std::vector<RecordPtr>& configs) {
    ListPanel::Init(configs);
    UpdateCapacity();
}

void SpiritPanel::AddSpiritPrefab(const RecordPtr& spiritConfig) {
    Add(spiritConfig);
    UpdateCapacity();
}

void SpiritPanel::DestroyPrefab(const RecordPtr& spiritConfig) {
    Remove(spiritConfig, false);
    UpdateCapacity();
}

void SpiritPanel::UpdateCapacity() {
    capacity_Txt->text =
        "容量:" + std::to_string(Entries().size()) + "/" + std::to_string(ConstValue::SPIRIT_CAPACITY);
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
