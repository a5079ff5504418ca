/*
 * Keeps the capacity label in step with the list: filling, adding and removing each change the
 * entries first and then recount them. Refreshing an entry leaves the count alone.
 */
#include "game/panel/panel1/SpiritPanel.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/tool/ConstValue.h"
#include "game/tool/PurchaseCheck.h"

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
    // The false keeps the list area shown even when this was the last spirit.
    Remove(spiritConfig, false);
    UpdateCapacity();
}

void SpiritPanel::UpdateCapacity() {
    capacity_Txt->text = "容量:" + std::to_string(Entries().size()) + "/" + std::to_string(ConstValue::SPIRIT_CAPACITY);
}

void SpiritPanel::BuySpirit() {
    // Nothing is bought unless this check passes.
    if (!PurchaseCheck::SpiritFits(UserConfig::SPIRIT_PRICE)) return;
    UserConfig::Instance().Spirit_Buy();
}
