#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "game/config/ChallengeConfig.h"
#include "game/panel/BasePanel.h"
#include "game/panel/ListPanel.h"
#include "game/prefab/ChallengePrefab.h"

// The boss challenges: up to ten bosses of the profile's ladder, only the first open, and the
// finish text once none is left. Built on its first showing; afterwards the profile's
// ChallengeSuccess keeps it in step through AddPrefab, RefreshPrefab and DestroyPrefab.
class ChallengePanel : public ListPanel<ChallengePrefab, &ChallengePrefab::GetChallengeConfig,
                                        &ChallengePrefab::SetChallengeConfig, BasePanel> {
public:
    ChallengePanel() : ListPanel(content, obj) {}

    PanelType panelType() const override { return PanelType::Challenge; }

    void Awake() override { Init(); }

    // An entry for each of the first ten bosses on show, or the finish text when there is none.
    void Init();
    void AddPrefab(const RecordPtr& challengeConfig) { Add(challengeConfig); }
    void RefreshPrefab(const RecordPtr& challengeConfig) { Refresh(challengeConfig); }
    // The finish text shows when no entry is left.
    void DestroyPrefab(const RecordPtr& challengeConfig) { Remove(challengeConfig); }

    // Set by the scene. The finish text is the list's placeholder; the entries need no list area
    // of their own to show.
    engine::GameObject* content = nullptr;
    engine::Template obj;
    engine::GameObject*& finish_Txt = root2;
};
