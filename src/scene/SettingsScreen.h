#pragma once
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "scene/ScreenContext.h"

// Builds the game's own settings: the button on the top bar and, over every screen, the panel it
// opens (SettingsPanel); it applies the levels kept from the last time. The boot calls Build after
// the main screens, whose top bar has the button's place from AddButton.
class SettingsScreen {
public:
    static void AddButton(engine::GameObject& bar, engine::Rect rect);
    static void Build(const ScreenContext& context);

    static constexpr float kCaptionWidth = 200;
    static constexpr float kStepButtonWidth = 132;
};
