/*
 * Shows one prop with its price and opens the amount panel for the same shared record once both
 * purchase checks pass. No gold is taken here.
 */
#include "game/prefab/SectShopPrefab.h"

#include <string>

#include "game/manager/UIManager.h"
#include "game/panel/panel3/SectShopAmountPanel.h"
#include "game/tool/PurchaseCheck.h"

void SectShopPrefab::SetPropConfig(std::shared_ptr<PropConfig> prop) {
    propConfig = std::move(prop);
    name_Txt->text = propConfig->name.value_or("");
    gold_Txt->text = "金币:" + std::to_string(propConfig->gold);
}

void SectShopPrefab::Awake() {
    buy_Btn->AddListener([this] { Buy(); });
}

void SectShopPrefab::Buy() {
    // The level is tested first, so gold is not checked when the sect falls short.
    if (!PurchaseCheck::SectReaches(propConfig->grade) || !PurchaseCheck::GoldCovers(propConfig->gold)) return;
    UIManager::Instance()->ShowPanel<SectShopAmountPanel>(PanelType::SectShopAmount).SetPropConfig(propConfig);
}
