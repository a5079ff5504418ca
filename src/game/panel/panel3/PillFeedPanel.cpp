/*
 * Turns pills into a yield: the stock is checked first, then the pills are taken and the derived
 * panel's Gain applies what they give.
 */
#include "game/panel/panel3/PillFeedPanel.h"

#include <memory>

#include "game/config/UserConfig.h"
#include "game/manager/PoolManager.h"
#include "game/tool/ConstValue.h"
#include "game/tool/Refuse.h"

void PillFeedPanel::ShowPreview(int32_t count) {
    get_Txt->text = GetFeed().previewText + std::to_string(YieldOf(count));
}

bool PillFeedPanel::Confirm(int32_t count) {
    UserConfig& profile = UserConfig::Instance();
    const std::shared_ptr<DanConfig> pill = profile.Dan_Find(GetFeed().pill);
    if (!pill) return Refused(NONE_OWNED_MSG);
    if (pill->amount < count) return Refused(ConstValue::AMOUNT_NOT_ENOUGH);
    profile.Dan_Use(pill, count);
    const int64_t gained = YieldOf(count);
    Gain(gained);
    // Comes after Gain so that the screens are redrawn from the record with its new values.
    Return();
    PoolManager::Instance()->OutMsg(GetFeed().gainedText + std::to_string(gained));
    return true;
}
