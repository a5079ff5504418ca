#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "game/config/ChallengeConfig.h"
#include "game/panel/BasePanel.h"

class ChallengePrefab;

// The boss challenges: up to ten bosses of the profile's ladder, only the first open, and the
// finish text once none is left. Built on its first showing; afterwards the profile's
// ChallengeSuccess keeps it in step through AddPrefab, RefreshPrefab and DestroyPrefab.
class ChallengePanel : public BasePanel {
public:
    PanelType panelType() const override { return PanelType::Challenge; }

    void Awake() override { Init(); }

    // An entry for each of the first ten bosses on show, or the finish text when there is none.
    void Init();
    // Appends an entry for the boss.
    void AddPrefab(const std::shared_ptr<ChallengeConfig>& challengeConfig);
    // Redraws the entry of this very record, if it has one.
    void RefreshPrefab(const std::shared_ptr<ChallengeConfig>& challengeConfig);
    // Removes the entry of this very record, if it has one; the finish text shows when none is left.
    void DestroyPrefab(const std::shared_ptr<ChallengeConfig>& challengeConfig);

    // Set by the scene.
    engine::GameObject* content = nullptr;
    engine::Template obj;
    engine::GameObject* finish_Txt = nullptr;

private:
    std::vector<ChallengePrefab*>::iterator EntryOf(const std::shared_ptr<ChallengeConfig>& challengeConfig);

    std::vector<ChallengePrefab*> prefab_list;  // the entries shown, in order of creation
};
