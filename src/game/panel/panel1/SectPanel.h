#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/Text.h"
#include "game/config/SectConfig.h"
#include "game/panel/BasePanel.h"

// The sect screen: the sect's name, level, price of the next level and attack bonus, its
// level-up, and the ways to the four sect services. The navigation bar shows it from level 10.
class SectPanel : public BasePanel {
public:
    PanelType panelType() const override { return PanelType::Sect; }

    void Awake() override;

    const std::shared_ptr<SectConfig>& GetSectConfig() const { return sectConfig; }
    // Keeps the profile's sect itself and redraws the four labels from it.
    void SetSectConfig(std::shared_ptr<SectConfig> sect);

    // Set by the scene.
    engine::Button* refinedan_Btn = nullptr;
    engine::Button* up_Btn = nullptr;
    engine::Button* shop_Btn = nullptr;
    engine::Button* magic_Btn = nullptr;
    engine::Button* cave_Btn = nullptr;
    engine::Text* name_Txt = nullptr;
    engine::Text* grade_Txt = nullptr;
    engine::Text* gold_Txt = nullptr;
    engine::Text* introduce_Txt = nullptr;

private:
    // Gold first, then the maximum level.
    void UpGrade();
    void ShowCave();

    std::shared_ptr<SectConfig> sectConfig;
};
