#pragma once
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/panel/BasePanel.h"
#include "game/panel/ListPanel.h"
#include "game/prefab/RefineDanPrefab.h"

// Pill refining: every pill of the pill table, in table order, with the sect's refinings left
// today. The sect panel's refining button shows it; the refining amount panel redraws its count.
class RefineDanPanel
    : public ListPanel<RefineDanPrefab, &RefineDanPrefab::GetDanConfig, &RefineDanPrefab::SetDanConfig, BasePanel> {
public:
    RefineDanPanel() : ListPanel(content, dan_Prefab) {}

    PanelType panelType() const override { return PanelType::RefineDan; }

    // The first showing builds the entries; the list is never rebuilt.
    void Awake() override { Init(); }

    // An entry for each pill of the table, and the count.
    void Init();
    // "炼丹次数:<the sect's refinings left today>".
    void UpdateRefineAmount();

    // Set by the scene, with root1 and root2.
    engine::GameObject* content = nullptr;
    engine::Template dan_Prefab;
    engine::Text* refineamount_Txt = nullptr;
};
