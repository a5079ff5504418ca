#include "game/panel/panel1/OtherOutlook.h"

#include <algorithm>
#include <string>

#include "engine/DateTime.h"
#include "game/config/UserConfig.h"
#include "game/guide/DurationText.h"
#include "game/rules/OfflineReward.h"

void OtherOutlook::Refresh() {
    UserConfig& profile = UserConfig::Instance();
    const bool signedToday = profile.SigninTime() == engine::DateTime::Now().ToShortDateString();
    // A sign-in without the network date is stamped with the zero date, and the sign-in button
    // then counts the day as done.
    const bool signedWithoutDate = profile.SigninTime() == engine::DateTime().ToShortDateString();
    signin_Txt->text = signedToday ? "今日已签到" : signedWithoutDate ? "今日已签到(未取到网络日期)" : "今日尚未签到";
    adverts_Txt->text = "今日广告还可看" + std::to_string(profile.ADAmount()) + "次";
    const int64_t minutes = profile.GetUserInfo().offline_minutes;
    // A save stamped later than the device's clock counts no time offline.
    offline_Txt->text = "已离线" + DurationText::Minutes(minutes);
    collect_Txt->text = OfflineReward::Pays(minutes) ? "离线奖励可以领取"
                        : minutes == 0               ? "暂无离线奖励"
                                       : "离线未满" + std::to_string(OfflineReward::MIN_MINUTES) + "分钟";
}
