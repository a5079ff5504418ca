#pragma once
#include <memory>

#include "engine/Button.h"
#include "engine/Text.h"
#include "game/config/MagicConfig.h"
#include "game/panel/BasePanel.h"

// The re-roll of one artefact's growth with a "洗练石": the growth now, its range, the re-roll
// and the way back to the artefact screen. An artefact entry's re-roll button shows it.
class MagicWashPanel : public BasePanel {
public:
    PanelType panelType() const override { return PanelType::MagicWash; }

    void Awake() override;

    const std::shared_ptr<MagicConfig>& GetMagicConfig() const { return magicConfig; }
    // Keeps the profile's artefact itself and redraws the three labels from it.
    void SetMagicConfig(std::shared_ptr<MagicConfig> magic);

    // Set by the scene.
    engine::Text* name_Txt = nullptr;
    engine::Text* grow_Txt = nullptr;
    engine::Text* introduce_Txt = nullptr;
    engine::Button* wash_Btn = nullptr;
    engine::Button* back_Btn = nullptr;

private:
    // Needs a re-roll stone ("洗练石不足").
    void Wash();

    std::shared_ptr<MagicConfig> magicConfig;
};
