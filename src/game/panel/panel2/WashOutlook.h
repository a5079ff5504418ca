#pragma once
#include "engine/Text.h"
#include "game/panel/Outlook.h"
#include "game/panel/panel2/MagicWashPanel.h"

// What a re-roll is worth, under the wash panel's own values: the artefact's attack now and what
// each level of its growth adds, the re-roll stones held and what one costs in the sect shop. The
// scene puts it on the wash panel, beside its artefact.
class WashOutlook : public Outlook {
public:
    void Refresh() override;

    // Set by the scene.
    const MagicWashPanel* panel = nullptr;
    engine::Text* attack_Txt = nullptr;
    engine::Text* growth_Txt = nullptr;
    engine::Text* held_Txt = nullptr;
    engine::Text* price_Txt = nullptr;
};
