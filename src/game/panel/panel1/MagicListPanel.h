#pragma once
#include "engine/GameObject.h"
#include "game/panel/ListPanel.h"
#include "game/prefab/MagicPrefab.h"

// The artefact screen's list: one entry per artefact of the profile, in the list's order. The
// artefact panel fills it on its first showing and redraws its entries after every change.
class MagicListPanel : public ListPanel<MagicPrefab, &MagicPrefab::GetMagicConfig, &MagicPrefab::SetMagicConfig> {
public:
    MagicListPanel() : ListPanel(content, magic_Prefab) {}

    void RefreshMagicPrefab(const RecordPtr& magic) { Refresh(magic); }

    // Set by the scene, with root1 and root2.
    engine::GameObject* content = nullptr;
    engine::Template magic_Prefab;
};
