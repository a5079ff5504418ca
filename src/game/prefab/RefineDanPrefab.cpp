/*
 * Fills a list entry from a pill record and guards its refine button: the checks run in order, and
 * when they pass the amount panel opens with the same shared record.
 */
#include "game/prefab/RefineDanPrefab.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel3/DanAmountPanel.h"
#include "game/tool/ConstValue.h"
#include "game/tool/PurchaseCheck.h"
#include "game/tool/Refuse.h"

void RefineDanPrefab::SetDanConfig(std::shared_ptr<DanConfig> dan) {
    danConfig = std::move(dan);
    name_Txt->text = danConfig->name.value_or("");
    gold_Txt->text = "金币:" + std::to_string(danConfig->gold);
    grade_Txt->text = "所需宗门等级:" + std::to_string(danConfig->grade);
}

void RefineDanPrefab::Awake() {
    refine_Btn->AddListener([this] { Refine(); });
}

void RefineDanPrefab::Refine() {
    // The || stops at the first failure, so the sect level is not checked when gold is short.
    if (!PurchaseCheck::GoldCovers(danConfig->gold) || !PurchaseCheck::SectReaches(danConfig->grade)) return;
    if (UserConfig::Instance().GetSectConfig()->refineamount <= 0)
        return Refuse(ConstValue::REFINE_AMOUNT_NOT_ENOUGH_MSG);
    UIManager::Instance()->ShowPanel<DanAmountPanel>(PanelType::DanAmount).SetDanConfig(danConfig);
}
