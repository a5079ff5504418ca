#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/Text.h"
#include "game/config/CaveConfig.h"
#include "game/panel/BasePanel.h"

// The sect's cave: its level bought with gold and the daily collection of cultivation, once per
// day of the device's own calendar. The sect panel's cave button shows it with the sect's cave.
class CavePanel : public BasePanel {
public:
    PanelType panelType() const override { return PanelType::Cave; }

    void Awake() override;

    // Keeps the sect's cave itself and redraws the two labels from it.
    void SetCaveConfig(std::shared_ptr<CaveConfig> cave);
    const std::shared_ptr<CaveConfig>& GetCaveConfig() const { return caveConfig; }

    // Set by the scene.
    engine::Text* grade_Txt = nullptr;
    engine::Text* gold_Txt = nullptr;
    engine::Text* yield_Txt = nullptr;    // the cultivation a day's collection gives at this level
    engine::Text* claimed_Txt = nullptr;  // whether today's is collected
    engine::Button* open_Btn = nullptr;
    engine::Button* get_Btn = nullptr;

private:
    // Writes the yield and whether today's is collected.
    void RefreshToday();
    // Gold first, then the maximum level.
    void Open();
    // Today's cultivation, unless today's short date is already the cave's collection day.
    void Get();

    std::shared_ptr<CaveConfig> caveConfig;
};
