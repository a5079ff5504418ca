/*
 * Boots the game once per case with one value of `autosave_seconds`, lets it run on simulated
 * time, and checks when the save file appears and what is logged. The fixture's log listener feeds
 * two members, `warnings` and `saves`, which the test body reads after running frames. A usable
 * value must give a save at each interval's end, an unusable one must fall back to the default
 * with a single warning, and 0 must give none. Setting and listener belong to the whole process,
 * so the fixture puts both back after each case.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Settings.h"
#include "game/config/SaveFile.h"
#include "game/config/UserConfig.h"
#include "game/manager/AutoSave.h"
#include "support/BootedGame.h"
#include "support/CaseName.h"

namespace {

struct AutoSaveCase {
    const char* name;
    nlohmann::json setting;
    std::optional<int> savedAfterSeconds;  // none: never
    bool warned;                           // the setting cannot be used and the log says so
    friend void PrintTo(const AutoSaveCase& c, std::ostream* out) { *out << c.name; }
};

// The game booted with `autosave_seconds` set, then left running in half-second frames.
class AutoSaveTest : public BootedGame, public testing::WithParamInterface<AutoSaveCase> {
protected:
    void SetUp() override {
        // Listener and setting are in place before the base class boots the game, so lines logged
        // during the boot are collected too.
        engine::Debug::SetListener([this](int level, std::string_view line) {
            if (level == 1) warnings.emplace_back(line);
            if (level == 0 && line == "存档成功") ++saves;
        });
        engine::Settings::Set("autosave_seconds", GetParam().setting);
        BootedGame::SetUp();
    }
    void TearDown() override {
        // The listener captures `this`, so it is removed before the fixture dies, but only after
        // the base teardown, whose lines can still be received by living members.
        BootedGame::TearDown();
        engine::Settings::Set("autosave_seconds", AutoSave::DEFAULT_SECONDS);
        engine::Debug::SetListener(nullptr);
    }
    void Run(int seconds) {
        // Half a second is exact in binary floating point, so the frames add up without drift:
        // `Run(29)` is 58 ticks and exactly 29 seconds.
        for (int frame = 0; frame < seconds * 2; ++frame) scene->Tick(0.5f);
    }
    std::vector<std::string> warnings;
    int saves = 0;
};

// Over several intervals the game saves once at the end of each, and never between.
TEST_P(AutoSaveTest, TheRunningGameSavesItsStateOnceEachTimeTheSetTimeHasPassed) {
    UserConfig::Instance().GetUserInfo().gold = 1234;
    const std::optional<int> due = GetParam().savedAfterSeconds;
    if (!due) {
        Run(3 * AutoSave::DEFAULT_SECONDS);
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
        EXPECT_EQ(saves, 0);
    } else {
        // With 30 seconds set, 58 ticks reach second 29 without a file, and the two ticks of
        // `Run(1)` reach second 30, where it must exist.
        Run(*due - 1);
        EXPECT_FALSE(std::filesystem::exists(SavePath())) << "saved before its time";
        Run(1);
        ASSERT_TRUE(std::filesystem::exists(SavePath()));
        // No frame runs between the save and this comparison, so the live gold must equal the
        // saved gold, income included.
        EXPECT_EQ(SaveFile::Load(SavePath())->gold, UserConfig::Instance().Gold());
        EXPECT_GT(UserConfig::Instance().Gold(), 1234) << "idle income came in meanwhile";
        // Counting starts at 2 because the first interval has already passed above; the file
        // exists from then on, so `saves` has to tell the later saves apart.
        for (int interval = 2; interval <= 4; ++interval) {
            Run(*due - 1);
            EXPECT_EQ(saves, interval - 1) << "saved again before the interval " << interval << " was over";
            Run(1);
            EXPECT_EQ(saves, interval) << "no save at the end of interval " << interval;
        }
        EXPECT_EQ(SaveFile::Load(SavePath())->gold, UserConfig::Instance().Gold());
    }
    const std::string warning = "setting autosave_seconds must be a whole number from 0 to 86400, not ";
    int warned = 0;
    for (const std::string& line : warnings) {
        if (!line.starts_with(warning)) continue;
        ++warned;
        EXPECT_TRUE(line.ends_with(": 60 is used")) << line;
    }
    EXPECT_EQ(warned, GetParam().warned ? 1 : 0) << testing::PrintToString(warnings);
}

// 3e1 is stored as a floating-point number yet counts as the whole number 30, while 0.5 is
// refused. `MAX_SECONDS + 1` is the first whole number past the upper limit.
INSTANTIATE_TEST_SUITE_P(
    Settings, AutoSaveTest,
    testing::Values(AutoSaveCase{"TheDefault", AutoSave::DEFAULT_SECONDS, AutoSave::DEFAULT_SECONDS, false},
                    AutoSaveCase{"HalfAMinute", 30, 30, false}, AutoSaveCase{"WrittenWithAnExponent", 3e1, 30, false},
                    AutoSaveCase{"Off", 0, std::nullopt, false},
                    AutoSaveCase{"Negative", -5, AutoSave::DEFAULT_SECONDS, true},
                    AutoSaveCase{"AText", "abc", AutoSave::DEFAULT_SECONDS, true},
                    AutoSaveCase{"AFraction", 0.5, AutoSave::DEFAULT_SECONDS, true},
                    AutoSaveCase{"BeyondAnyRange", 1e30, AutoSave::DEFAULT_SECONDS, true},
                    AutoSaveCase{"LongerThanADay", AutoSave::MAX_SECONDS + 1, AutoSave::DEFAULT_SECONDS, true},
                    AutoSaveCase{"Null", nullptr, AutoSave::DEFAULT_SECONDS, true}),
    CaseName{});

}  // namespace
