/*
 * Checks the log file: lines of each level are appended to it, an overlong file is moved aside,
 * and a link, folder or FIFO in its place is refused with one warning and left alone. The log file
 * and the listener are settings of the whole process, so the tests set them, log, and then reset
 * them before reading the file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "support/EndsInTime.h"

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
        // The log file is let go before its folder is deleted, and both settings are cleared even
        // when a test stopped early.
        engine::Debug::SetLogFile({});
        engine::Debug::SetListener(nullptr);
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
    // One byte over the limit is the smallest size that must cause the move.
    const std::string big(engine::Debug::kLogFileLimit + 1, 'x');
    { std::ofstream(log) << big; }
    engine::Debug::SetLogFile(log);
    engine::Debug::Log("new start");
    engine::Debug::SetLogFile({});
    EXPECT_EQ(ReadAll(log), "[info] new start\n");
    fs::path previous = log;
    // Unlike /=, += adds to the file name itself and gives xiuxian.log.old.
    previous += ".old";
    EXPECT_EQ(fs::file_size(previous), big.size());
}

// Sets the log file to `log`, logs a line and tells whether the log was refused with a warning
// naming it as not a regular file.
bool RefusedWithAWarning(const fs::path& log) {
    std::vector<std::string> warnings;
    // The listener is in place before the log file is set, so a warning is caught whether it comes
    // from the setting or from the first line logged.
    engine::Debug::SetListener([&warnings](int level, std::string_view line) {
        if (level == 1) warnings.emplace_back(line);
    });
    engine::Debug::SetLogFile(log);
    engine::Debug::Log("a line for the log");
    engine::Debug::SetLogFile({});
    // The listener holds a reference to the local `warnings` and must not outlive this function.
    engine::Debug::SetListener(nullptr);
    const std::string expected = "log file " + log.string() + ": ";
    // Exactly one warning may come: a second one, for instance one per logged line, fails the
    // check. Only its start and end are compared, which leaves the words between them open.
    const bool warned = warnings.size() == 1 && warnings[0].starts_with(expected) &&
                        warnings[0].ends_with(", not a regular file: no log file is kept this run");
    if (!warned) std::cerr << testing::PrintToString(warnings) << "\n";
    return warned;
}

TEST_F(DebugLogFileTest, ALinkInItsPlaceIsRefusedAndItsTargetLeftAsItWas) {
    const fs::path target = folder / "elsewhere.txt";
    { std::ofstream(target) << "someone else's file\n"; }
    fs::create_symlink(target, log);
    EXPECT_TRUE(RefusedWithAWarning(log));
    EXPECT_EQ(ReadAll(target), "someone else's file\n");
    EXPECT_TRUE(fs::is_symlink(log));

    // Removes the link, not its target. The second link points to nothing, and opening it with
    // plain creation would make missing.txt.
    fs::remove(log);
    fs::create_symlink(folder / "missing.txt", log);
    EXPECT_TRUE(RefusedWithAWarning(log)) << "a dangling link";
    EXPECT_FALSE(fs::exists(folder / "missing.txt")) << "nothing is made through the link";
}

TEST_F(DebugLogFileTest, AFolderOrAFifoInItsPlaceIsRefusedAndNeverWaitedOn) {
    fs::create_directories(log);
    EXPECT_TRUE(RefusedWithAWarning(log)) << "a folder";
    fs::remove(log);
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    // Opening a FIFO for writing normally blocks until a reader comes, and none comes here, so the
    // check runs under a time limit instead of hanging the whole test run.
    ExpectEndsInTime(5, folder, [&] { return RefusedWithAWarning(log); });
}

TEST_F(DebugLogFileTest, ALinkPastTheLimitIsNotMovedAside) {
    const fs::path target = folder / "elsewhere.txt";
    { std::ofstream(target) << std::string(engine::Debug::kLogFileLimit + 1, 'x'); }
    fs::create_symlink(target, log);
    EXPECT_TRUE(RefusedWithAWarning(log));
    EXPECT_TRUE(fs::is_symlink(log));
    // symlink_status does not follow links, so even a moved link whose target is gone would be
    // noticed.
    EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(log.string() + ".old"))));
}

}  // namespace
