#pragma once
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Scrollbar.h"
#include "engine/Sound.h"
#include "engine/Text.h"

// The game's own settings, over the whole screen: the music and effects volume, each turned down
// and up in steps, the mute, and the game's version and data folder; each change applies at once
// and is kept (SoundPreferences). The top bar's settings button opens it (Open), its close button
// shuts it; it is no panel of the panel manager's. The settings screen's builder makes it.
class SettingsPanel : public engine::Behaviour {
public:
    void Awake() override;
    void Open();
    void Close();

    // Set by the scene.
    engine::Button* close_Btn = nullptr;
    engine::Button* music_down_Btn = nullptr;
    engine::Button* music_up_Btn = nullptr;
    engine::Button* effects_down_Btn = nullptr;
    engine::Button* effects_up_Btn = nullptr;
    engine::Button* mute_Btn = nullptr;
    engine::Text* music_Txt = nullptr;
    engine::Text* effects_Txt = nullptr;
    engine::Text* mute_Txt = nullptr;
    engine::Text* version_Txt = nullptr;
    engine::Text* folder_Txt = nullptr;
    engine::Scrollbar* music_scrollbar = nullptr;
    engine::Scrollbar* effects_scrollbar = nullptr;

private:
    static void Step(float& level, int steps);
    // Changes the levels, applies and keeps them, and shows them.
    void Change(const std::function<void(engine::Sound::Levels&)>& change);
    void Refresh();
};
