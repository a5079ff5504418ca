#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "game/panel/ListPanel.h"
#include "game/prefab/SkillPrefab.h"

// The bag's list of techniques, one entry per technique record of the profile in the order
// obtained. The start-up fills it; the profile's technique actions add and redraw its entries.
class SkillPanel : public ListPanel<SkillPrefab, &SkillPrefab::GetSkillConfig, &SkillPrefab::SetSkillConfig> {
public:
    SkillPanel() : ListPanel(content, prefab) {}

    void AddSkillPrefab(const RecordPtr& skillConfig) { Add(skillConfig); }
    void RefreshSkillPrefab(const RecordPtr& skillConfig) { Refresh(skillConfig); }

    // Set by the scene, with root1 and root2.
    engine::GameObject* content = nullptr;
    engine::Template prefab;
};
