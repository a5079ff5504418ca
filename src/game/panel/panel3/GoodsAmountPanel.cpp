/*
 * Runs a sale in a fixed order: count limit, gold check, delivery, payment, follow-up, message.
 * Both checks return before delivery and payment begin.
 */
#include "game/panel/panel3/GoodsAmountPanel.h"

#include "game/config/UserConfig.h"
#include "game/manager/PoolManager.h"
#include "game/tool/PurchaseCheck.h"

bool GoodsAmountPanel::CountAllowed(int32_t) const { return true; }

void GoodsAmountPanel::AfterPayment(int32_t) {}

void GoodsAmountPanel::ShowPreview(int32_t count) {
    gold_Txt->text = count > 0 ? GOLD_PREVIEW_TEXT + std::to_string(TotalOf(count)) : "";
}

bool GoodsAmountPanel::Confirm(int32_t count) {
    if (!CountAllowed(count)) return false;
    // Multiplied in 64 bits: 100000 items at 50000 gold come to 5000000000, more than 32 bits
    // hold.
    const int64_t total = TotalOf(count);
    if (!PurchaseCheck::GoldCovers(total)) return false;
    Deliver(count);
    UserConfig::Instance().GoldUpdate(-total);
    AfterPayment(count);
    PoolManager::Instance()->OutMsg(GoodsName().value_or("") + "+" + std::to_string(count));
    return true;
}
