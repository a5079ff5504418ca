#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "game/config/PropConfig.h"

// One prop of the sect shop: its name and the gold one costs, and the button that opens the sect
// shop's amount panel. SectShopPanel makes one per prop of the table.
class SectShopPrefab : public engine::Behaviour {
public:
    const std::shared_ptr<PropConfig>& GetPropConfig() const { return propConfig; }
    // Keeps the prop table's record and fills the two labels from it.
    void SetPropConfig(std::shared_ptr<PropConfig> prop);

    void Awake() override;

    // Set by the template.
    engine::Text* name_Txt = nullptr;
    engine::Text* gold_Txt = nullptr;
    engine::Button* buy_Btn = nullptr;

private:
    // The sect level, then the gold for one; then the amount panel.
    void Buy();

    std::shared_ptr<PropConfig> propConfig;
};
