#pragma once
#include "engine/Behaviour.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"

// The character's card in the panel area while no panel is open: name, realm, level with its
// experience, total attack (伤害, as the other screen names it), where the hero fights and what a
// kill there pays, and what unlocks next.
// The scene builds it under the panels; the panel manager hides it when it shows a panel. It
// reads the profile from the scene's start on, which brings the profile up.
class HomeCard : public engine::Behaviour {
public:
    void Start() override { Refresh(); }
    void OnEnable() override {
        if (started()) Refresh();
    }
    // Reads the profile and the battle panels again.
    void Refresh();

    engine::Text* name_Txt = nullptr;
    engine::Text* state_Txt = nullptr;
    engine::Text* grade_Txt = nullptr;
    engine::Scrollbar* ep_scrollbar = nullptr;
    engine::Text* ep_Txt = nullptr;
    engine::Text* aggressivity_Txt = nullptr;
    engine::Text* place_Txt = nullptr;
    engine::Text* pay_Txt = nullptr;
    engine::Text* unlock_Txt = nullptr;

private:
    void RefreshPlace();
    void RefreshUnlock();
};
