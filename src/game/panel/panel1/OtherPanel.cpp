/*
 * Handles the taps on a screen of small rewards, reading and changing the one shared profile. The
 * attack is redrawn at each Show, whereas this code draws the advert count only in Awake. Sign-in
 * takes two stages, a check against the device's date and then a callback with the network's
 * answer. The offline reward is drawn, paid and cleared within a single tap.
 */
#include "game/panel/panel1/OtherPanel.h"

#include "engine/DateTime.h"
#include "game/config/UserConfig.h"
#include "game/manager/ADManager.h"
#include "game/manager/UIManager.h"
#include "game/rules/OfflineReward.h"
#include "game/tool/ConstValue.h"
#include "game/tool/NetDateMoment.h"
#include "game/tool/NetDateRequest.h"
#include "game/tool/Refuse.h"

void OtherPanel::Show() {
    Update_Damage();
    BasePanel::Show();
}

void OtherPanel::Update_Damage() {
    damage_Txt->text = DAMAGE_TEXT + std::to_string(UserConfig::Instance().Aggressivity());
}

void OtherPanel::Update_AdAmount() {
    ad_amount_Txt->text = "次数:" + std::to_string(UserConfig::Instance().ADAmount());
}

void OtherPanel::Awake() {
    Update_AdAmount();
    gift_Btn->AddListener(&OtherPanel::OnGift);
    signin_Btn->AddListener(&OtherPanel::OnSignin);
    ad_Btn->AddListener(&OtherPanel::OnAdvert);
    offline_Btn->AddListener(&OtherPanel::OnOffline);
    tool_Btn->AddListener([this] { OnTool(); });
}

void OtherPanel::OnGift() { UIManager::Instance()->ShowPanel(PanelType::Gift); }

void OtherPanel::OnSignin() {
    if (UserConfig::Instance().SigninTime() == engine::DateTime::Now().ToShortDateString())
        return Refuse(SIGNIN_ALREADY_MSG);
    // The frames go on while the date server answers, or for the second it may take not to.
    NetDateRequest::Ask(&OtherPanel::SigninOn);
}

void OtherPanel::SigninOn(const NetDateMoment::Answer& answer) {
    // The check and the sign-in's stamp read that one network date between them.
    const NetDateMoment tap(answer);
    UserConfig& profile = UserConfig::Instance();
    // If neither the earlier sign-in nor this one got a network date, both sides are the zero date
    // and the repeat is refused.
    if (profile.SigninTime() == ConstValue::GetNetDateTime().ToShortDateString()) return Refuse(SIGNIN_ALREADY_MSG);
    profile.Signin();
}

void OtherPanel::OnAdvert() {
    if (UserConfig::Instance().ADAmount() <= 0) return;
    ADManager* adverts = ADManager::Instance();
    if (!adverts->IsInitialised()) {
        // A tap before the advert SDK is up only starts it; requesting an advert takes a later
        // tap.
        adverts->Init_SDK();
        return;
    }
    adverts->OnClickUserActionButton();
    adverts->Init_Request();
    adverts->Init_RewardAd();
}

void OtherPanel::OnOffline() {
    UserConfig& profile = UserConfig::Instance();
    UserInfo& info = profile.GetUserInfo();
    const int64_t minutes = info.offline_minutes;
    if (minutes == 0) return Refuse(OFFLINE_NONE_MSG);
    if (!OfflineReward::Pays(minutes)) return Refuse(OFFLINE_SHORT_MSG);
    // The grade is read before the experience is paid, so a level gained from this reward cannot
    // affect its own draw.
    const Reward reward = OfflineReward::Draw(minutes, profile.Role()->grade);
    profile.Diamond_Update(reward.diamonds);
    profile.Gold_UpdateMsg(reward.gold);
    profile.Role_AddEpMsg(reward.ep);
    // With the minutes cleared, the next tap stops at the zero check instead of paying the same
    // time twice.
    info.offline_minutes = 0;
}

void OtherPanel::OnTool() { tool_Panel->SetActive(true); }
