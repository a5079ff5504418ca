#pragma once
#include <string>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/panel/BasePanel.h"
#include "game/tool/NetDateMoment.h"

// The "other" screen of the small recurring rewards: attack and adverts left, gift codes, the daily
// sign-in, a rewarded advert, the offline reward and the device-identifier tool. The navigation
// bar opens it; the profile redraws its advert count after each advert reward.
class OtherPanel : public BasePanel {
public:
    static inline const std::string SIGNIN_ALREADY_MSG = "已签到";
    static inline const std::string OFFLINE_NONE_MSG = "离线可以获取对应奖励";
    static inline const std::string OFFLINE_SHORT_MSG = "离线可以获取相对应奖励";
    // Before the profile's total attack, here and on the home card.
    static inline const std::string DAMAGE_TEXT = "伤害:";

    PanelType panelType() const override { return PanelType::Other; }
    // Redraws the attack, then shows the panel.
    void Show() override;

    // "伤害:N" with the profile's total attack.
    void Update_Damage();
    // "次数:N" with the adverts left today.
    void Update_AdAmount();

    // The first showing: the advert count and the button handlers.
    void Awake() override;

    // Set by the scene.
    engine::Text* damage_Txt = nullptr;
    engine::Text* ad_amount_Txt = nullptr;
    engine::Button* gift_Btn = nullptr;
    engine::Button* signin_Btn = nullptr;
    engine::Button* ad_Btn = nullptr;
    engine::Button* offline_Btn = nullptr;
    engine::Button* tool_Btn = nullptr;
    engine::GameObject* tool_Panel = nullptr;  // the device-identifier tool, outside the panel list

private:
    static void OnGift();
    // Asks the network only when the device's date differs from the stored sign-in date.
    static void OnSignin();
    // The sign-in's steps once the network date is in, in their order: signed today by that
    // date, or signed in now.
    static void SigninOn(const NetDateMoment::Answer& answer);
    static void OnAdvert();
    static void OnOffline();
    void OnTool();
};
