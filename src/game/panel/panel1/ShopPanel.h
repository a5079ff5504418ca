#pragma once
#include <memory>

#include "engine/GameObject.h"
#include "game/config/ShopConfig.h"
#include "game/panel/BasePanel.h"
#include "game/panel/ListPanel.h"
#include "game/prefab/ShopPrefab.h"

// The gacha shop: an entry for each shop of the profile (weapons, techniques, spirits), built on
// its first showing. The navigation bar shows it; a purchase refreshes its entry here.
class ShopPanel : public ListPanel<ShopPrefab, &ShopPrefab::GetShopConfig, &ShopPrefab::SetShopConfig, BasePanel> {
public:
    ShopPanel() : ListPanel(content, shop_Prefab) {}

    PanelType panelType() const override { return PanelType::Shop; }

    void Awake() override { Init(); }

    // An entry for each shop of the profile, in order.
    void Init();
    // Redraws the entry of this very record, if it has one.
    void RefreshPrefab(const std::shared_ptr<ShopConfig>& shopConfig) { Refresh(shopConfig); }

    // Set by the scene, with root1 and root2.
    engine::Template shop_Prefab;
    engine::GameObject* content = nullptr;
};
