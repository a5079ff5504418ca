#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/SpiritConfig.h"
#include "game/panel/BasePanel.h"

// The detail of one spirit: its level, grade, aptitude, experience, attack, price and state,
// and the four things done with it: deploy, re-roll the aptitude, sell, and feed pills.
// A tap on a spirit list entry opens it; the spirit-feeding panel writes the spirit back.
class SpiritAttributePanel : public BasePanel {
public:
    PanelType panelType() const override { return PanelType::SpiritAttribute; }

    void Awake() override;

    // Keeps the profile's record itself and fills every label from it.
    void SetSpiritConfig(std::shared_ptr<SpiritConfig> spirit);

    // Set by the scene.
    engine::Text* name_Txt = nullptr;
    engine::GameObject* seal = nullptr;  // the seal of its kind, in its grade's colour
    engine::Text* grade_Txt = nullptr;
    engine::Text* quality_Txt = nullptr;
    engine::Text* qualification_Txt = nullptr;
    engine::Text* ep_Txt = nullptr;
    engine::Text* aggressivity_Txt = nullptr;
    engine::Text* sell_Txt = nullptr;
    engine::Text* equip_Txt = nullptr;
    engine::Button* equip_Btn = nullptr;
    engine::Button* qualification_Btn = nullptr;
    engine::Button* sell_Btn = nullptr;
    engine::Button* ep_Btn = nullptr;
    engine::Button* cancel_Btn = nullptr;

private:
    void Equip();
    void Sell();
    void Feed();
    void Requalify();
    void ShowEquipState();

    std::shared_ptr<SpiritConfig> spiritConfig;
};
