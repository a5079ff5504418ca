#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/ChallengeConfig.h"

// One boss of the challenge panel: its name and hit points, and the challenge button inside the
// part shown while the boss is unlocked. A win goes through the profile's ChallengeSuccess.
class ChallengePrefab : public engine::Behaviour {
public:
    const std::shared_ptr<ChallengeConfig>& GetChallengeConfig() const { return challengeConfig; }
    // Keeps the profile's record itself and redraws the entry from it.
    void SetChallengeConfig(std::shared_ptr<ChallengeConfig> challenge);

    void Awake() override;

    // Set by the template.
    engine::Text* name_Txt = nullptr;
    engine::Text* hp_Txt = nullptr;
    engine::Button* challenge_Btn = nullptr;
    engine::GameObject* root1 = nullptr;  // shown while unlocked; holds challenge_Btn
    engine::GameObject* root2 = nullptr;  // shown while locked

private:
    // Wins when the total attack is at least the boss's hit points.
    void Challenge();

    std::shared_ptr<ChallengeConfig> challengeConfig;
};
