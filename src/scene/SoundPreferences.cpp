/*
 * Carries the sound levels between engine::Sound, which takes volumes as fractions, and the
 * settings, which hold whole percentages. Load reads the running settings; Save applies the
 * levels, updates those settings and then merges the same three values into settings.json.
 */
#include "scene/SoundPreferences.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/Settings.h"

namespace {

constexpr int kPercent = 100;

// The half added before the cast rounds the default to the nearest percent instead of cutting it
// off: 0.7 gives 70.5, then 70, and comes back as 0.7.
float Level(const char* key, float fallback) {
    return static_cast<float>(
               engine::Settings::GetInt(key, static_cast<int64_t>(fallback * kPercent + 0.5f), 0, kPercent)) /
           kPercent;
}

int Percent(float level) { return static_cast<int>(level * kPercent + 0.5f); }

// The settings file's keys as they stand; an unreadable or malformed file gives none, and is
// then written afresh with the sound's keys alone.
nlohmann::json ReadSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nlohmann::json::object();
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the check below covers it as well as valid JSON of another kind.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    return json.is_object() ? json : nlohmann::json::object();
}

}  // namespace

engine::Sound::Levels SoundPreferences::Load() {
    const engine::Sound::Levels defaults;
    return {Level(kMusicKey, defaults.music), Level(kEffectsKey, defaults.effects),
            engine::Settings::GetInt(kMutedKey, defaults.muted ? 1 : 0, 0, 1) == 1};
}

void SoundPreferences::Save(const engine::Sound::Levels& levels, const std::filesystem::path& folder) {
    engine::Sound::SetLevels(levels);
    engine::Settings::Set(kMusicKey, Percent(levels.music));
    engine::Settings::Set(kEffectsKey, Percent(levels.effects));
    engine::Settings::Set(kMutedKey, levels.muted ? 1 : 0);
    const std::filesystem::path file = folder / "settings.json";
    // Read just before writing, so that the other keys are those now on disk.
    nlohmann::json json = ReadSettings(file);
    json[kMusicKey] = Percent(levels.music);
    json[kEffectsKey] = Percent(levels.effects);
    json[kMutedKey] = levels.muted ? 1 : 0;
    try {
        engine::AtomicFile::WriteAtomically(file, json.dump(2) + "\n");
    } catch (const std::system_error& error) {
        engine::Debug::LogWarning(std::string("the sound settings could not be kept: ") + error.what());
    }
}
