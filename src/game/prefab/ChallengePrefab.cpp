/*
 * Shows one boss and settles its fight on a tap with a single comparison, without rounds or
 * chance. The stage is only told the result, and the profile's success step runs only on a win.
 */
#include "game/prefab/ChallengePrefab.h"

#include <string>

#include "game/config/UserConfig.h"
#include "game/manager/UIManager.h"
#include "game/panel/panel1/BattleStage.h"
#include "game/manager/PoolManager.h"
#include "game/tool/ConstValue.h"

void ChallengePrefab::SetChallengeConfig(std::shared_ptr<ChallengeConfig> challenge) {
    challengeConfig = std::move(challenge);
    name_Txt->text = challengeConfig->enemy.name.value_or("");
    hp_Txt->text = "生命值:" + std::to_string(challengeConfig->enemy.hp);
    // A locked record leaves both parts as they already stand.
    if (challengeConfig->isunlock) {
        root1->SetActive(true);
        root2->SetActive(false);
    }
}

void ChallengePrefab::Awake() {
    challenge_Btn->AddListener([this] { Challenge(); });
}

void ChallengePrefab::Challenge() {
    UserConfig& profile = UserConfig::Instance();
    // A tie wins: 500 attack beats 500 hit points, 499 does not.
    const bool won = profile.Aggressivity() >= challengeConfig->enemy.hp;
    // The stage is optional; without one the result still counts.
    if (UIManager* ui = UIManager::Instance(); ui && ui->battleStage)
        ui->battleStage->ShowBossFight(challengeConfig->enemy.name.value_or(""), won);
    if (!won) {
        PoolManager::Instance()->OutMsg(ConstValue::FAIL_CHALLENGE);
        return;
    }
    profile.ChallengeSuccess(challengeConfig);
}
