#include "game/panel/panel1/OtherOutlook.h"

#include <algorithm>
#include <string>

#include "engine/DateTime.h"
#include "game/config/UserConfig.h"
#include "game/rules/OfflineReward.h"

void OtherOutlook::Refresh() {
    UserConfig& profile = UserConfig::Instance();
    const bool signedToday = profile.SigninTime() == engine::DateTime::Now().ToShortDateString();
    signin_Txt->text = signedToday ? "今日已签到" : "今日尚未签到";
    adverts_Txt->text = "今日广告还可看" + std::to_string(profile.ADAmount()) + "次";
    const int64_t minutes = profile.GetUserInfo().offline_minutes;
    // A save stamped later than the device's clock counts no time offline.
    offline_Txt->text = "已离线" + std::to_string(std::max<int64_t>(minutes, 0)) + "分钟";
    collect_Txt->text = OfflineReward::Pays(minutes) ? "离线奖励可以领取"
                        : minutes == 0 ? "暂无离线奖励"
                                       : "离线未满" + std::to_string(OfflineReward::MIN_MINUTES) + "分钟";
}
