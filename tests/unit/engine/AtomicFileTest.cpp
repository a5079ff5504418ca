/*
 * Checks the atomic file writer on real files: what the target holds after a write, what else is
 * left in its folder, and what happens when the write cannot succeed. Each test gets an empty
 * folder from the fixture and compares file bytes, or the whole set of names, so that a stray
 * temporary file shows up too. The last tests cover the clean-up of leftovers and a folder that
 * does not exist.
 */
#include "engine/AtomicFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("atomic-file-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "one.txt";
    }
    void TearDown() override { fs::remove_all(folder); }

    static std::string Read(const fs::path& path) {
        // A file that cannot be opened reads as empty text, so comparing it with non-empty content
        // still fails.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The names in the folder.
    std::set<std::string> Names() const {
        // A directory is listed in no fixed order; the set makes the comparison independent of it.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        return names;
    }

    fs::path folder;
    fs::path file;
};

TEST_F(AtomicFileTest, CreatesThenReplacesTheFileAndLeavesNoTemporaryBehind) {
    // The explicit length keeps the zero byte and what follows: 5 + 1 + 5 = 11 bytes. Without it
    // the string would end at "first".
    engine::AtomicFile::WriteAtomically(file, std::string("first\0bytes", 11));
    EXPECT_EQ(Read(file), std::string("first\0bytes", 11));

    engine::AtomicFile::WriteAtomically(file, "second");
    EXPECT_EQ(Read(file), "second");
    EXPECT_EQ(Names(), std::set<std::string>{"one.txt"});
}

TEST_F(AtomicFileTest, ALinkOrFileAtAnOldTemporaryNameIsNeitherFollowedNorReused) {
    const fs::path target = folder / "elsewhere.txt";
    Write(target, "someone else's file");
    // Opening this name for writing would follow the link and overwrite elsewhere.txt.
    fs::create_symlink(target, folder / "one.txt.tmp");
    Write(folder / "one.txt.tmp-AAAAAA", "torn half of an old write");

    engine::AtomicFile::WriteAtomically(file, "whole");
    EXPECT_EQ(Read(file), "whole");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(Read(target), "someone else's file");
    EXPECT_EQ(Read(folder / "one.txt.tmp-AAAAAA"), "torn half of an old write");
}

TEST_F(AtomicFileTest, AFailedWriteKeepsWhateverHoldsTheNameAndLeavesNoTemporaryBehind) {
    // A file cannot take the place of a folder, so this write must fail; the file inside shows
    // that the folder was not cleared to make room.
    fs::create_directory(file);
    Write(file / "inside", "kept");
    try {
        engine::AtomicFile::WriteAtomically(file, "new content");
        FAIL() << "the write succeeded although a folder holds the file's name";
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
    EXPECT_EQ(Read(file / "inside"), "kept");
    EXPECT_EQ(Names(), std::set<std::string>{"one.txt"});
}

TEST_F(AtomicFileTest, RemovesOnlyItsOwnLeftoverTemporaryFiles) {
    // Only the bare ".tmp" name and a suffix of exactly six characters count: "short" has five,
    // "k3J9aZx" seven.
    const struct {
        const char* name;
        bool removed;
    } entries[] = {
        {"one.txt.tmp-k3J9aZ", true},   {"one.txt.tmp", true},         {"one.txt.tmp-short", false},
        {"one.txt.tmp-k3J9aZx", false}, {"two.txt.tmp-k3J9aZ", false}, {"one.txt", false},
    };
    for (const auto& entry : entries) Write(folder / entry.name, "bytes");
    // "folder" and "linked" are six characters long as well, so only their being no regular files
    // spares them.
    fs::create_directory(folder / "one.txt.tmp-folder");
    fs::create_symlink(folder / "one.txt", folder / "one.txt.tmp-linked");

    EXPECT_EQ(engine::AtomicFile::RemoveLeftovers(file), 2);
    for (const auto& entry : entries) EXPECT_EQ(fs::exists(folder / entry.name), !entry.removed) << entry.name;
    EXPECT_TRUE(fs::is_directory(folder / "one.txt.tmp-folder"));
    EXPECT_TRUE(fs::is_symlink(folder / "one.txt.tmp-linked"));
}

TEST_F(AtomicFileTest, AMissingFolderIsReportedAndNothingIsMade) {
    const fs::path nowhere = folder / "missing" / "one.txt";
    EXPECT_THROW(engine::AtomicFile::WriteAtomically(nowhere, "bytes"), std::system_error);
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

}  // namespace
