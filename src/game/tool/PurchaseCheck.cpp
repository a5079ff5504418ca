/*
 * Decides whether a purchase may go ahead. Each condition is joined by || to Refused, which
 * therefore gets its message only when the condition fails and then supplies the result.
 */
#include "game/tool/PurchaseCheck.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/rules/Means.h"
#include "game/tool/ConstValue.h"
#include "game/tool/Refuse.h"

bool PurchaseCheck::GoldCovers(int64_t price) {
    return Means::GoldCovers(UserConfig::Instance(), price) || Refused(ConstValue::GOLD_AMOUNT_NOT_ENOUGH_MSG);
}

bool PurchaseCheck::SectReaches(int32_t grade) {
    return UserConfig::Instance().GetSectConfig()->grade >= grade || Refused(ConstValue::GRADE_NOT_ENOUGH_MSG);
}

bool PurchaseCheck::LevelUp(int32_t price, int32_t grade, int32_t maxgrade) {
    // Gold is tested first, so a player short of gold at the top grade gets only the gold refusal.
    return GoldCovers(price) && (grade != maxgrade || Refused(ConstValue::MAX_GRADE_MSG));
}

bool PurchaseCheck::DiamondsCover(int64_t price) {
    return Means::DiamondsCover(UserConfig::Instance(), price) || Refused(ConstValue::DIAMOND_AMOUNT_NOT_ENOUGH_MSG);
}

bool PurchaseCheck::SpiritFits(int64_t price) {
    // With enough diamonds, 99 spirits held still pass and 100 are refused.
    return DiamondsCover(price) && (UserConfig::Instance().SpiritList().size() < ConstValue::SPIRIT_CAPACITY ||
                                    Refused(ConstValue::SPIRIT_FULL_MSG));
}
