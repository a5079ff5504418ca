#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "game/panel/BasePanel.h"
#include "game/panel/ListPanel.h"
#include "game/prefab/DanPrefab.h"

// The bag's list of pills, one entry per pill record of the profile. The start-up fills it;
// refining adds to it and every panel that gives pills keeps it in step. Reached through the
// bag's danPanel only, never through the panel manager.
class DanPanel : public ListPanel<DanPrefab, &DanPrefab::GetDanConfig, &DanPrefab::SetDanConfig, BasePanel> {
public:
    DanPanel() : ListPanel(content, dan_Prefab) {}

    PanelType panelType() const override { return PanelType::Dan; }

    void AddDanPrefab(const RecordPtr& danConfig) { Add(danConfig); }
    void RefreshDanPrefab(const RecordPtr& danConfig) { Refresh(danConfig); }
    void DestroyDanPrefab(const RecordPtr& dan) { Remove(dan); }

    // Set by the scene, with root1 and root2.
    engine::GameObject* content = nullptr;
    engine::Template dan_Prefab;
};
