/*
 * Turns presses on the settings buttons into new sound levels and shows the outcome. Awake gives
 * each volume and mute button a small edit, and Change runs it on a copy of the current levels,
 * hands the copy to SoundPreferences and redraws. The panel stores no levels itself: Refresh reads
 * them back from engine::Sound, and Open does so before the panel appears.
 */
#include "scene/SettingsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Application.h"
#include "engine/Sound.h"
#include "scene/SoundPreferences.h"

namespace {

std::string PercentText(float level) { return std::to_string(static_cast<int>(std::lround(level * 100))) + "%"; }

}  // namespace

void SettingsPanel::Awake() {
    close_Btn->AddListener([this] { Close(); });
    music_down_Btn->AddListener([this] { Change([](engine::Sound::Levels& levels) { Step(levels.music, -1); }); });
    music_up_Btn->AddListener([this] { Change([](engine::Sound::Levels& levels) { Step(levels.music, 1); }); });
    effects_down_Btn->AddListener([this] { Change([](engine::Sound::Levels& levels) { Step(levels.effects, -1); }); });
    effects_up_Btn->AddListener([this] { Change([](engine::Sound::Levels& levels) { Step(levels.effects, 1); }); });
    mute_Btn->AddListener([this] { Change([](engine::Sound::Levels& levels) { levels.muted = !levels.muted; }); });
    version_Txt->text = XIUXIAN_VERSION;
}

void SettingsPanel::Change(const std::function<void(engine::Sound::Levels&)>& change) {
    engine::Sound::Levels levels = engine::Sound::GetLevels();
    change(levels);
    SoundPreferences::Save(levels, engine::Application::persistentDataPath());
    Refresh();
}

void SettingsPanel::Open() {
    folder_Txt->text = engine::Application::persistentDataPath().string();
    Refresh();
    gameObject().SetActive(true);
}

void SettingsPanel::Close() { gameObject().SetActive(false); }

void SettingsPanel::Step(float& level, int steps) {
    // Counts in whole percent, so repeated presses gather no float error: 0.3 becomes 30 before
    // the step is added. The clamp keeps the level within 0 and 1, so a press at either end leaves
    // it there.
    const int percent = static_cast<int>(std::lround(level * 100)) + steps * SoundPreferences::kStep;
    level = static_cast<float>(std::clamp(percent, 0, 100)) / 100;
}

void SettingsPanel::Refresh() {
    const engine::Sound::Levels levels = engine::Sound::GetLevels();
    music_Txt->text = PercentText(levels.music);
    effects_Txt->text = PercentText(levels.effects);
    music_scrollbar->size = levels.music;
    effects_scrollbar->size = levels.effects;
    mute_Txt->text = levels.muted ? "已静音" : "未静音";
}
