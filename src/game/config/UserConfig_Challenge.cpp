// The profile's recurring rewards: a won boss challenge with the ladder moving on, the start of a
// map battle, the daily sign-in and a watched advert.
#include <algorithm>

#include "game/config/UserConfig.h"
#include "game/manager/PoolManager.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/ChallengePanel.h"
#include "game/panel/panel1/LevelPanel.h"
#include "game/panel/panel1/OtherPanel.h"
#include "game/rules/AdvertReward.h"
#include "game/rules/SigninReward.h"
#include "game/tool/ConstValue.h"

// The record is held by value: a caller may pass an element of the shown list, and the record is
// still needed for DestroyPrefab after the erase.
void UserConfig::ChallengeSuccess(std::shared_ptr<ChallengeConfig> challengeConfig) {
    if (PoolManager* pool = PoolManager::Instance()) pool->OutMsg(ConstValue::SUCCESS_CHALLENGE);
    Gold_UpdateMsg(challengeConfig->gold);
    Diamond_Update(challengeConfig->dimoand);

    auto& shown = userinfo->challenge_List;
    auto& reserve = userinfo->all_challenge_List;
    UIManager* ui = UIManager::Instance();
    // Matches by pointer, not by content; a record that is not in the list removes nothing, yet
    // the ladder still moves on.
    if (const auto won = std::find(shown.begin(), shown.end(), challengeConfig); won != shown.end()) shown.erase(won);
    if (!reserve.empty()) {
        // Copied before the erase, which shifts the reserve and would leave a reference naming
        // another boss.
        const std::shared_ptr<ChallengeConfig> next = reserve.front();
        shown.push_back(next);
        reserve.erase(reserve.begin());
        if (ui) ui->ShowPanel<ChallengePanel>(PanelType::Challenge).AddPrefab(next);
    }
    // Comes after the append, so when the won boss was the only one shown, the newcomer is first
    // and gets unlocked. With both lists empty nothing is unlocked.
    if (!shown.empty()) {
        shown.front()->isunlock = true;
        if (ui) ui->GetPanel<ChallengePanel>(PanelType::Challenge).RefreshPrefab(shown.front());
    }
    if (ui) ui->ShowPanel<ChallengePanel>(PanelType::Challenge).DestroyPrefab(challengeConfig);
}

void UserConfig::ChallengeMap(const MapConfig& mapConfig) {
    if (UIManager* ui = UIManager::Instance()) ui->Show_LevelPanel().SetMapConfig(mapConfig);
}

void UserConfig::Signin() {
    // Drawn before any reward is paid, so a level gained from this experience does not enlarge
    // today's amounts.
    const Reward reward = SigninReward::Draw(userinfo->roleconfig->grade);
    userinfo->signin_time = ConstValue::GetNetDateTime().ToShortDateString();
    Diamond_Update(reward.diamonds);
    GoldUpdate(reward.gold);
    Role_AddEpMsg(reward.ep);
}

void UserConfig::AD_Finish() {
    Diamond_Update(AdvertReward::DrawDiamonds());
    // Lowered before the panel redraws, so that it can show the new count.
    userinfo->ad_amount -= 1;
    if (auto* other = UIManager::Find<OtherPanel>(PanelType::Other)) other->Update_AdAmount();
}
