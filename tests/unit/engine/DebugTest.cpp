#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Debug.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DebugLogFileTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("xiuxian-log-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        log = folder / "xiuxian.log";
    }
    void TearDown() override {
        engine::Debug::SetLogFile({});
        fs::remove_all(folder);
    }
    fs::path folder;
    fs::path log;
};

TEST_F(DebugLogFileTest, LinesOfEveryLevelAreAppendedToTheFile) {
    { std::ofstream(log) << "earlier run\n"; }
    engine::Debug::SetLogFile(log);
    engine::Debug::Log("存档成功");
    engine::Debug::LogWarning("slow frame");
    engine::Debug::LogError("Gift为空");
    engine::Debug::SetLogFile({});
    EXPECT_EQ(ReadAll(log), "earlier run\n[info] 存档成功\n[warning] slow frame\n[error] Gift为空\n");
}

TEST_F(DebugLogFileTest, AFilePastTheLimitIsMovedAsideAndTheLogStartsAfresh) {
    const std::string big(engine::Debug::kLogFileLimit + 1, 'x');
    { std::ofstream(log) << big; }
    engine::Debug::SetLogFile(log);
    engine::Debug::Log("new start");
    engine::Debug::SetLogFile({});
    EXPECT_EQ(ReadAll(log), "[info] new start\n");
    fs::path previous = log;
    previous += ".old";
    EXPECT_EQ(fs::file_size(previous), big.size());
}

}  // namespace
