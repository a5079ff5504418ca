#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/MagicConfig.h"

// One artefact in the artefact screen's list: its level, growth, damage and price with level-up,
// equip and a way to the re-roll panel, or the character level that unlocks it. The artefact
// panel creates one per artefact of the profile and carries out the entry's level-up and equip.
class MagicPrefab : public engine::Behaviour {
public:
    const std::shared_ptr<MagicConfig>& GetMagicConfig() const { return magicConfig; }
    // Keeps the profile's artefact itself and redraws the entry from it.
    void SetMagicConfig(std::shared_ptr<MagicConfig> magic);

    void Awake() override;

    // Set by the template.
    engine::GameObject* root1 = nullptr;  // the details and actions of an unlocked artefact
    engine::GameObject* root2 = nullptr;  // the lock notice
    engine::Text* name_Txt = nullptr;
    engine::Text* grade_Txt = nullptr;
    engine::Text* grow_Txt = nullptr;
    engine::Text* introduce_Txt = nullptr;
    engine::Text* equip_Txt = nullptr;
    engine::Text* unlock_Txt = nullptr;
    engine::Text* gold_Txt = nullptr;
    engine::Button* wash_Btn = nullptr;
    engine::Button* up_Btn = nullptr;
    engine::Button* equip_Btn = nullptr;

private:
    void ShowWash();

    std::shared_ptr<MagicConfig> magicConfig;
};
