/*
 * Supplies the pill side of the shared purchase: the refinings left limit the count before gold is
 * looked at, and they are deducted only after delivery and payment.
 */
#include "game/panel/panel3/DanAmountPanel.h"

#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel2/RefineDanPanel.h"
#include "game/tool/ConstValue.h"
#include "game/tool/Refuse.h"

void DanAmountPanel::SetDanConfig(std::shared_ptr<DanConfig> dan) {
    danConfig = std::move(dan);
    name_Txt->text = danConfig->name.value_or("");
}

bool DanAmountPanel::CountAllowed(int32_t count) const {
    // With 3 refinings left, a count of 3 passes and 4 is refused; Refused runs only on a
    // shortfall.
    return UserConfig::Instance().GetSectConfig()->refineamount >= count ||
           Refused(ConstValue::REFINE_AMOUNT_NOT_ENOUGH_MSG);
}

void DanAmountPanel::Deliver(int32_t count) { UserConfig::Instance().Dan_Buy(danConfig, count); }

void DanAmountPanel::AfterPayment(int32_t count) {
    UserConfig::Instance().GetSectConfig()->refineamount -= count;
    UIManager::Instance()->GetPanel<RefineDanPanel>(PanelType::RefineDan).UpdateRefineAmount();
}

void DanAmountPanel::Back() { UIManager::Instance()->ShowPanel(PanelType::RefineDan); }
