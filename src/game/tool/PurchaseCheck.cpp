#include "game/tool/PurchaseCheck.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/manager/PoolManager.h"
#include "game/tool/ConstValue.h"

namespace {
bool Refuse(const std::string& message) {
    PoolManager::Instance()->OutMsg(message);
    return false;
}
}  // namespace

bool PurchaseCheck::GoldCovers(int64_t price) {
    return UserConfig::Instance().Gold() >= price || Refuse(ConstValue::GOLD_AMOUNT_NOT_ENOUGH_MSG);
}

bool PurchaseCheck::SectReaches(int32_t grade) {
    return UserConfig::Instance().GetSectConfig()->grade >= grade || Refuse(ConstValue::GRADE_NOT_ENOUGH_MSG);
}

bool PurchaseCheck::LevelUp(int32_t price, int32_t grade, int32_t maxgrade) {
    return GoldCovers(price) && (grade != maxgrade || Refuse(ConstValue::MAX_GRADE_MSG));
}
