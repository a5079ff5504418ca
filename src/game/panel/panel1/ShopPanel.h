#pragma once
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "game/config/ShopConfig.h"
#include "game/panel/BasePanel.h"

class ShopPrefab;

// The gacha shop: an entry for each shop of the profile (weapons, techniques, spirits), built on
// its first showing. The navigation bar shows it; a purchase refreshes its entry here.
class ShopPanel : public BasePanel {
public:
    PanelType panelType() const override { return PanelType::Shop; }
    void Show() override { gameObject().SetActive(true); }
    void Hide() override { gameObject().SetActive(false); }

    void Awake() override { Init(); }

    // An entry for each shop of the profile, in order.
    void Init();
    // Redraws the entry of this very record, if it has one.
    void RefreshPrefab(const std::shared_ptr<ShopConfig>& shopConfig);

    // Set by the scene.
    engine::Template shop_Prefab;
    engine::GameObject* content = nullptr;

private:
    std::vector<ShopPrefab*> shopPrefabs;  // the entries, in order
};
