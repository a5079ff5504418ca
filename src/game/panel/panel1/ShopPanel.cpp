#include "game/panel/panel1/ShopPanel.h"

#include <algorithm>

#include "game/config/UserConfig.h"
#include "game/prefab/ShopPrefab.h"

void ShopPanel::Init() {
    for (const auto& shop : UserConfig::Instance().ShopList()) {
        auto* entry = engine::Instantiate(shop_Prefab, *content).GetComponent<ShopPrefab>();
        shopPrefabs.push_back(entry);
        entry->SetShopConfig(shop);
    }
}

void ShopPanel::RefreshPrefab(const std::shared_ptr<ShopConfig>& shopConfig) {
    const auto found = std::find_if(shopPrefabs.begin(), shopPrefabs.end(),
                                    [&](const ShopPrefab* entry) { return entry->GetShopConfig() == shopConfig; });
    if (found != shopPrefabs.end()) (*found)->SetShopConfig(shopConfig);
}
