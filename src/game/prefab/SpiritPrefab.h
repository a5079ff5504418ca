#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "game/config/SpiritConfig.h"

// One spirit of the spirit list: its name in its grade's colour, the deployed mark and its
// level; a tap opens the spirit's detail panel. The spirit list makes one per spirit.
class SpiritPrefab : public engine::Behaviour {
public:
    const std::shared_ptr<SpiritConfig>& GetSpiritConfig() const { return spiritConfig; }
    // Keeps the profile's record itself and redraws the entry from it.
    void SetSpiritConfig(std::shared_ptr<SpiritConfig> spirit);

    void Awake() override;

    // Set by the template.
    engine::Text* name_Txt = nullptr;
    engine::GameObject* seal = nullptr;  // the seal of its kind, in its grade's colour
    engine::Text* equip_Txt = nullptr;
    engine::Text* grade_Txt = nullptr;
    engine::Button* t_Btn = nullptr;

private:
    void OpenDetail();

    std::shared_ptr<SpiritConfig> spiritConfig;
};
