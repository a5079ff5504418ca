#include "engine/AtomicFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("atomic-file-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "one.txt";
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path folder;
    fs::path file;
};

TEST_F(AtomicFileTest, CreatesThenReplacesTheFileAndLeavesNoTemporaryBehind) {
    engine::AtomicFile::WriteAtomically(file, std::string("first\0bytes", 11));
    EXPECT_EQ(Read(file), std::string("first\0bytes", 11));

    engine::AtomicFile::WriteAtomically(file, "second");
    EXPECT_EQ(Read(file), "second");
    EXPECT_FALSE(fs::exists(engine::AtomicFile::TemporaryPath(file)));
}

TEST_F(AtomicFileTest, OverwritesAStaleTemporaryLeftByACrash) {
    Write(engine::AtomicFile::TemporaryPath(file), "torn half of an old write that went on for longer");
    engine::AtomicFile::WriteAtomically(file, "whole");
    EXPECT_EQ(Read(file), "whole");
    EXPECT_FALSE(fs::exists(engine::AtomicFile::TemporaryPath(file)));
}

TEST_F(AtomicFileTest, AFailedWriteKeepsTheOldFileAndWhateverHoldsTheTemporaryName) {
    Write(file, "old content");
    const fs::path occupied = engine::AtomicFile::TemporaryPath(file);
    fs::create_directory(occupied);
    Write(occupied / "inside", "kept");

    try {
        engine::AtomicFile::WriteAtomically(file, "new content");
        FAIL() << "the write succeeded although its temporary name is a folder";
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string(error.what()).find(occupied.string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(Read(file), "old content");
    EXPECT_EQ(Read(occupied / "inside"), "kept");
}

TEST_F(AtomicFileTest, AMissingFolderIsReportedAndNothingIsMade) {
    const fs::path nowhere = folder / "missing" / "one.txt";
    EXPECT_THROW(engine::AtomicFile::WriteAtomically(nowhere, "bytes"), std::system_error);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

}  // namespace
