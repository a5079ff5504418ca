#pragma once
#include "engine/GameObject.h"
#include "game/panel/BasePanel.h"
#include "game/panel/ListPanel.h"
#include "game/prefab/SectShopPrefab.h"

// The sect shop: every prop of the prop table, in table order, for gold. The sect panel's shop
// button shows it.
class SectShopPanel
    : public ListPanel<SectShopPrefab, &SectShopPrefab::GetPropConfig, &SectShopPrefab::SetPropConfig, BasePanel> {
public:
    SectShopPanel() : ListPanel(content, shop_Prefab) {}

    PanelType panelType() const override { return PanelType::SectShop; }

    // The first showing builds the entries; the list is never rebuilt.
    void Awake() override { Init(); }

    // An entry for each prop of the table.
    void Init();

    // Set by the scene, with root1 and root2.
    engine::GameObject* content = nullptr;
    engine::Template shop_Prefab;
};
