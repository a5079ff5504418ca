#pragma once
#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "game/config/ChallengeConfig.h"
#include "game/guide/ProfileWatch.h"

class ChallengePanel;

// Tells the player on the boss screen what each boss pays and whether the character's damage
// beats it now (a boss falls to a total attack of at least its life). The scene puts it on the
// challenge panel's object.
class BossGuide : public ProfileWatch {
public:
    // Set by the scene.
    ChallengePanel* panel = nullptr;
    engine::Color beaten;  // a verdict the character wins
    engine::Color short_;  // one it loses

    static std::string RewardLine(const ChallengeConfig& boss);
    static std::string VerdictLine(const ChallengeConfig& boss, int32_t attack);

protected:
    void Refresh() override;
};
