#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/DanConfig.h"
#include "game/panel/BasePanel.h"

// The detail of one kind of pill of the bag: its name, how many are held and what it does, and
// the way back to the bag's pill list. A pill entry of the bag opens it.
class DanAttributePanel : public BasePanel {
public:
    PanelType panelType() const override { return PanelType::DanAttribute; }

    const std::shared_ptr<DanConfig>& GetDanConfig() const { return danConfig; }
    // Keeps the profile's record itself and fills every label from it.
    void SetDanConfig(std::shared_ptr<DanConfig> dan);

    void Awake() override;

    // Set by the scene.
    engine::Text* name_Txt = nullptr;
    engine::Text* amount_Txt = nullptr;
    engine::Text* introduce_Txt = nullptr;
    engine::Button* cancel_Btn = nullptr;

private:
    std::shared_ptr<DanConfig> danConfig;
};
