/*
 * Drives the settings panel by taps in a booted game and checks the changes in the live sound
 * levels, in settings.json of the data folder and in the panel's labels. The fixture goes past the
 * start screen, reads the file afresh on demand and resets the process-wide levels afterwards. A
 * table of button cases covers steps, bounds and muting, and the last test follows the levels
 * through a save and a restart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Settings.h"
#include "game/config/SaveFile.h"
#include "engine/Sound.h"
#include "scene/SoundPreferences.h"
#include "unit/scene/CombatGame.h"

namespace {

class SettingsPanelTest : public CombatGame {
protected:
    void SetUp() override {
        CombatGame::SetUp();
        Tap("StartPanel/start_Btn");
    }
    void TearDown() override {
        // The levels and their keys are the process's: the next test starts from the defaults.
        for (const char* key :
             {SoundPreferences::kMusicKey, SoundPreferences::kEffectsKey, SoundPreferences::kMutedKey})
            engine::Settings::Set(key, nullptr);
        // The stored keys and the live levels are separate state, so both are reset; the empty
        // braces stand for the default levels.
        engine::Sound::SetLevels({});
        CombatGame::TearDown();
    }
    // Reads the disk on each call, so it shows what has been written by then; a missing or empty
    // file makes parse throw, which fails the test.
    nlohmann::json SettingsFile() {
        std::ifstream in(dataDir / "settings.json");
        std::ostringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
};

TEST_F(SettingsPanelTest, TheTopBarsButtonOpensThePanelWithTheVersionAndDataFolder) {
    EXPECT_FALSE(Active("SettingsPanel"));
    Tap("UpPanel/settings_Btn");
    EXPECT_TRUE(Active("SettingsPanel"));
    EXPECT_EQ(TextOf("SettingsPanel/version_Txt"), XIUXIAN_VERSION);
    EXPECT_EQ(TextOf("SettingsPanel/folder_Txt"), dataDir.string());
    EXPECT_EQ(TextOf("SettingsPanel/music_Txt"), "60%");
    EXPECT_EQ(TextOf("SettingsPanel/mute_Txt"), "未静音");
    Tap("SettingsPanel/close_Btn");
    EXPECT_FALSE(Active("SettingsPanel"));
    EXPECT_EQ(Messages(), std::vector<std::string>{}) << "the panel sends no message";
}

struct LevelCase {
    const char* button;
    int taps;
    int music, effects;  // percent after them
    bool muted;
    friend void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.button << " x" << c.taps; }
};

class LevelChangeTest : public SettingsPanelTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(LevelChangeTest, EachButtonChangesItsLevelInStepsWithinBoundsAndKeepsIt) {
    Tap("UpPanel/settings_Btn");
    for (int i = 0; i < GetParam().taps; ++i) Tap(std::string("SettingsPanel/") + GetParam().button);
    const engine::Sound::Levels levels = engine::Sound::GetLevels();
    EXPECT_NEAR(levels.music * 100, GetParam().music, 0.01);
    EXPECT_NEAR(levels.effects * 100, GetParam().effects, 0.01);
    EXPECT_EQ(levels.muted, GetParam().muted);
    const nlohmann::json kept = SettingsFile();
    // The file holds whole percents, 50 where the live level is 0.5, and the mute as 1 or 0.
    EXPECT_EQ(kept[SoundPreferences::kMusicKey], GetParam().music);
    EXPECT_EQ(kept[SoundPreferences::kEffectsKey], GetParam().effects);
    EXPECT_EQ(kept[SoundPreferences::kMutedKey], GetParam().muted ? 1 : 0);
    EXPECT_EQ(TextOf("SettingsPanel/music_Txt"), std::to_string(GetParam().music) + "%");
    EXPECT_EQ(TextOf("SettingsPanel/effects_Txt"), std::to_string(GetParam().effects) + "%");
}

// From the starting 60 and 80 a tap moves a level by 10. Six of the nine down taps bring music to
// 0 and the other three leave it there; four of the six up taps reach 100. A second mute tap
// undoes the first.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LevelChangeTest,
    testing::Values(LevelCase{"music_down_Btn", 1, 50, 80, false}, LevelCase{"music_down_Btn", 9, 0, 80, false},
                    LevelCase{"music_up_Btn", 6, 100, 80, false}, LevelCase{"effects_down_Btn", 3, 60, 50, false},
                    LevelCase{"effects_up_Btn", 1, 60, 90, false}, LevelCase{"mute_Btn", 1, 60, 80, true},
                    LevelCase{"mute_Btn", 2, 60, 80, false}));

TEST_F(SettingsPanelTest, TheLevelsAreKeptBesideTheOtherSettingsAndNeverInTheSave) {
    {
        // Written after the boot and closed by the end of the block, so the text is complete on
        // disk before the first tap stores a level beside it.
        std::ofstream other(dataDir / "settings.json");
        other << R"({"autosave_seconds": 30})";
    }
    Tap("UpPanel/settings_Btn");
    Tap("SettingsPanel/music_down_Btn");
    Tap("SettingsPanel/mute_Btn");
    EXPECT_EQ(SettingsFile()["autosave_seconds"], 30) << "the file's other keys stay";
    Profile().Save();
    std::ifstream save(SavePath());
    std::ostringstream text;
    text << save.rdbuf();
    EXPECT_EQ(SaveFile::Decode(text.str(), SavePath()).find("music"), std::string::npos);
    Restart();
    EXPECT_NEAR(engine::Sound::GetLevels().music, 0.5f, 0.001f) << "a later start plays at the levels kept";
    EXPECT_TRUE(engine::Sound::GetLevels().muted);
}

}  // namespace
