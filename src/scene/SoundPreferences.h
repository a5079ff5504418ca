#pragma once
#include <filesystem>

#include "engine/Sound.h"

// The player's sound levels, kept in settings.json of the data folder (the browser's storage holds
// that folder), beside whatever else that file sets and never in the save file: music and
// effects volume in steps of ten, and the mute. The settings panel reads and changes them; the
// boot applies them.
class SoundPreferences {
public:
    // The levels the settings hold, or the defaults.
    static engine::Sound::Levels Load();
    // Applies the levels and writes them into <folder>/settings.json, keeping its other keys; a
    // file that cannot be written is logged and the levels still apply.
    static void Save(const engine::Sound::Levels& levels, const std::filesystem::path& folder);

    static constexpr const char* kMusicKey = "music_volume";
    static constexpr const char* kEffectsKey = "effects_volume";
    static constexpr const char* kMutedKey = "muted";
    static constexpr int kStep = 10;  // percent
};
