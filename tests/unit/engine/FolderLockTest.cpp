/*
 * Takes the lock on a temporary folder and checks who may hold it and what may stand in its place.
 * The lock is a value that frees the folder when destroyed, so the first test plays both takers in
 * one process and lets go by resetting the optional. The second puts a wrong kind of file under
 * the lock's name and expects an exception.
 */
#include "engine/FolderLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/EndsInTime.h"

namespace fs = std::filesystem;

namespace {

class FolderLockTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep apart the folders of tests that run side by side.
        folder = fs::temp_directory_path() / ("xiuxian-lock-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(FolderLockTest, TheFolderIsTakenUntilItsHolderLetsGo) {
    std::optional<engine::FolderLock> first = engine::FolderLock::Take(folder);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(engine::FolderLock::Take(folder).has_value()) << "a second taker is told the folder is taken";
    first.reset();
    EXPECT_TRUE(engine::FolderLock::Take(folder).has_value()) << "the lock ends with its holder";
}

TEST_F(FolderLockTest, ALockFileThatIsNotARegularFileIsRefusedAndNeverWaitedOn) {
    const fs::path file = folder / engine::FolderLock::kFileName;
    for (const char* kind : {"fifo", "link"}) {
        SCOPED_TRACE(kind);
        fs::remove(file);
        // Opening a fifo can block until its other end is opened, hence the time limit below. The
        // link's target does not exist.
        if (std::string(kind) == "fifo")
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        else
            fs::create_symlink(folder / "elsewhere", file);
        // Only an exception naming the lock file gives true; a plain return gives false.
        ExpectEndsInTime(5, folder, [&] {
            try {
                engine::FolderLock::Take(folder);
                return false;
            } catch (const std::runtime_error& error) {
                return std::string(error.what()).find(file.string()) != std::string::npos;
            }
        });
    }
}

}  // namespace
