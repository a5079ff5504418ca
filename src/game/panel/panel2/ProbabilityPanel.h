#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/Text.h"
#include "game/config/ShopConfig.h"
#include "game/panel/BasePanel.h"

// The odds of one gacha shop at its level, one line per grade, and the way back to the shop.
// A shop entry's odds button opens it and writes its shop into it.
class ProbabilityPanel : public BasePanel {
public:
    PanelType panelType() const override { return PanelType::Probability; }

    void Awake() override;

    const std::shared_ptr<ShopConfig>& GetShopConfig() const { return shopConfig; }
    // Keeps the shop and shows its odds; a level without odds leaves the old text.
    void SetShopConfig(std::shared_ptr<ShopConfig> shop);

    // Set by the scene.
    engine::Text* name_Txt = nullptr;
    engine::Text* introduce_Txt = nullptr;
    engine::Button* back_Btn = nullptr;

private:
    std::shared_ptr<ShopConfig> shopConfig;
};
