#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/Settings.h"
#include "game/config/SaveFile.h"
#include "game/config/UserConfig.h"
#include "game/manager/AutoSave.h"
#include "support/BootedGame.h"

namespace {

struct AutoSaveCase {
    int64_t setting;
    std::optional<int> savedAfterSeconds;  // none: never
};

// The game booted with `autosave_seconds` set, then left running in half-second frames.
class AutoSaveTest : public BootedGame, public testing::WithParamInterface<AutoSaveCase> {
protected:
    void SetUp() override {
        engine::Settings::Set("autosave_seconds", GetParam().setting);
        BootedGame::SetUp();
    }
    void TearDown() override {
        BootedGame::TearDown();
        engine::Settings::Set("autosave_seconds", AutoSave::DEFAULT_SECONDS);
    }
    void Run(int seconds) {
        for (int frame = 0; frame < seconds * 2; ++frame) scene->Tick(0.5f);
    }
};

TEST_P(AutoSaveTest, TheRunningGameSavesItsStateOnceTheSetTimeHasPassed) {
    UserConfig::Instance().GetUserInfo().gold = 1234;
    const std::optional<int> due = GetParam().savedAfterSeconds;
    if (!due) {
        Run(3 * AutoSave::DEFAULT_SECONDS);
        EXPECT_FALSE(std::filesystem::exists(SavePath()));
        return;
    }
    Run(*due - 1);
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "saved before its time";
    Run(1);
    ASSERT_TRUE(std::filesystem::exists(SavePath()));
    EXPECT_EQ(SaveFile::Load(SavePath())->gold, UserConfig::Instance().Gold());
    EXPECT_GT(UserConfig::Instance().Gold(), 1234) << "idle income came in meanwhile";
}

INSTANTIATE_TEST_SUITE_P(Settings, AutoSaveTest,
                         testing::Values(AutoSaveCase{AutoSave::DEFAULT_SECONDS, AutoSave::DEFAULT_SECONDS},
                                         AutoSaveCase{30, 30}, AutoSaveCase{0, std::nullopt},
                                         AutoSaveCase{-5, std::nullopt}));

}  // namespace
