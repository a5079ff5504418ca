#pragma once
#include "engine/Text.h"
#include "game/panel/Outlook.h"
#include "game/panel/panel1/CavePanel.h"

// What lies ahead of the sect's cave, under the cave panel's own values: the next level's daily
// cultivation, the highest level's, and the gold from here to the top. The scene puts it on the
// cave panel, beside its cave.
class CaveOutlook : public Outlook {
public:
    void Refresh() override;

    // Set by the scene.
    const CavePanel* panel = nullptr;
    engine::Text* next_Txt = nullptr;
    engine::Text* top_Txt = nullptr;
    engine::Text* cost_Txt = nullptr;
};
