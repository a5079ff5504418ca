#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "game/panel/ListPanel.h"
#include "game/prefab/PropPrefab.h"

// The bag's list of props (stones), one entry per prop record of the profile. The start-up fills
// it; whoever adds or spends props (the profile, the sect shop, the item panels) keeps it in step.
class PropPanel : public ListPanel<PropPrefab, &PropPrefab::GetPropConfig, &PropPrefab::SetPropConfig> {
public:
    PropPanel() : ListPanel(prop_Trans, prop_Prefab) {}

    void AddPropPrefab(const RecordPtr& prop) { Add(prop); }
    void RefreshPropPrefab(const RecordPtr& prop) { Refresh(prop); }
    void DestroyPropPrefab(const RecordPtr& prop) { Remove(prop); }

    // Set by the scene, with root1 and root2.
    engine::GameObject* prop_Trans = nullptr;
    engine::Template prop_Prefab;
};
