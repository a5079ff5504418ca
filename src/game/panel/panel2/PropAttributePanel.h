#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/PropConfig.h"
#include "game/panel/BasePanel.h"

// The detail of one prop of the bag: its name, how many are held and what it is for, and the way
// back to the bag's prop list. A prop entry of the bag opens it.
class PropAttributePanel : public BasePanel {
public:
    PanelType panelType() const override { return PanelType::PropAttribute; }

    // Keeps the profile's record itself and fills every label from it.
    void SetPropConfig(std::shared_ptr<PropConfig> prop);

    void Awake() override;

    // Set by the scene.
    engine::Text* name_Txt = nullptr;
    engine::Text* amount_Txt = nullptr;
    engine::Text* introduce_Txt = nullptr;
    engine::Button* cancel_Btn = nullptr;

private:
    std::shared_ptr<PropConfig> propConfig;
};
