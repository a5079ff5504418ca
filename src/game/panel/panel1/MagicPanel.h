#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/MagicConfig.h"
#include "game/panel/BasePanel.h"

class MagicListPanel;

// The artefact screen: one artefact of the profile at a time (its details, or the sect level that
// unlocks it) with level-up, equip, re-roll and browsing, and below it an entry for every
// artefact. The sect panel's artefact button shows it; the entries and the re-roll panel refresh it.
class MagicPanel : public BasePanel {
public:
    PanelType panelType() const override { return PanelType::Magic; }

    // The first showing: the profile's first artefact, an entry for each artefact, the buttons.
    void Awake() override;

    const std::shared_ptr<MagicConfig>& GetMagicConfig() const { return magicConfig; }
    // Keeps the profile's artefact itself and redraws the view: the lock notice while the sect is
    // below its unlock level, the details otherwise.
    void SetMagicConfig(std::shared_ptr<MagicConfig> magic);
    // Redraws the artefact on show and every entry, after an action changed an artefact.
    void Refresh();
    // The level-up (gold first, then the maximum level) and the equip of one artefact, from the
    // panel's buttons or an entry's; each redraws the screen after a change.
    void UpGrade(const std::shared_ptr<MagicConfig>& magic);
    void Equip(const std::shared_ptr<MagicConfig>& magic);

    // Set by the scene.
    engine::GameObject* root1 = nullptr;  // the details of an unlocked artefact
    engine::GameObject* root2 = nullptr;  // the lock notice
    engine::Text* name_Txt = nullptr;
    engine::Text* aggressivity_Txt = nullptr;
    engine::Text* range_Txt = nullptr;
    engine::Text* grow_Txt = nullptr;
    engine::Text* grade_Txt = nullptr;
    engine::Text* equip_Txt = nullptr;
    engine::Text* unlock_Txt = nullptr;
    engine::Text* gold_Txt = nullptr;
    engine::Button* up_Btn = nullptr;
    engine::Button* wash_Btn = nullptr;
    engine::Button* equip_Btn = nullptr;
    engine::Button* last_Btn = nullptr;
    engine::Button* next_Btn = nullptr;
    MagicListPanel* magicListPanel = nullptr;  // every artefact's entry

private:
    void ShowLocked();
    void ShowDetails();
    void Last();
    void Next();
    // Needs a re-roll stone ("道具不足").
    void Wash();

    std::vector<std::shared_ptr<MagicConfig>>* list = nullptr;
    int32_t index = 0;
    std::shared_ptr<MagicConfig> magicConfig;
};
