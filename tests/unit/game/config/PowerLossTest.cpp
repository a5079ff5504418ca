#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/FileSteps.h"
#include "game/config/SaveFile.h"
#include "game/tool/ConstValue.h"

namespace fs = std::filesystem;

namespace {

// The disk as a power cut leaves it: the real steps are taken and recorded, and afterwards the
// state after any step can be rebuilt with every write that was not yet flushed dropped: a
// file's content lasts from its last flush, a folder's names (new files, renames, removals) from
// the folder's last flush.
class PowerCutDisk : public engine::FileSteps {
public:
    enum class Kind { Create, SetMode, Write, SyncFile, Close, Rename, Remove, SyncFolder };
    struct Step {
        Kind kind;
        int fd = -1;
        fs::path path, to;
        std::string bytes;
    };

    explicit PowerCutDisk(const fs::path& folder) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            before_[entry.path().filename().string()] = bytes.str();
        }
    }

    int CreateTemporary(std::string& pattern) override {
        const int fd = FileSteps::CreateTemporary(pattern);
        steps.push_back({Kind::Create, fd, pattern});
        return fd;
    }
    int SetMode(int fd, unsigned mode) override {
        steps.push_back({Kind::SetMode, fd});
        return FileSteps::SetMode(fd, mode);
    }
    long Write(int fd, std::string_view bytes) override {
        const long written = FileSteps::Write(fd, bytes);
        steps.push_back({Kind::Write, fd, {}, {}, std::string(bytes.substr(0, written > 0 ? written : 0))});
        return written;
    }
    int SyncFile(int fd) override {
        steps.push_back({Kind::SyncFile, fd});
        return FileSteps::SyncFile(fd);
    }
    int Close(int fd) override {
        steps.push_back({Kind::Close, fd});
        return FileSteps::Close(fd);
    }
    int Rename(const fs::path& from, const fs::path& to) override {
        steps.push_back({Kind::Rename, -1, from, to});
        return FileSteps::Rename(from, to);
    }
    int Remove(const fs::path& path) override {
        steps.push_back({Kind::Remove, -1, path});
        return FileSteps::Remove(path);
    }
    void SyncFolder(const fs::path& folder) override {
        steps.push_back({Kind::SyncFolder, -1, folder});
        FileSteps::SyncFolder(folder);
    }

    // The files by name, and their bytes, that the disk holds after the first `count` steps and
    // then a power cut.
    std::map<std::string, std::string> AfterCut(size_t count) const {
        struct File {
            std::string written, flushed;
        };
        std::vector<File> files;
        std::map<std::string, size_t> names, flushedNames;
        for (const auto& [name, bytes] : before_) {
            files.push_back({bytes, bytes});
            names[name] = flushedNames[name] = files.size() - 1;
        }
        std::map<int, size_t> open;
        for (size_t i = 0; i < count; ++i) {
            const Step& step = steps[i];
            switch (step.kind) {
                case Kind::Create:
                    files.push_back({});
                    open[step.fd] = names[step.path.filename().string()] = files.size() - 1;
                    break;
                case Kind::Write: files[open.at(step.fd)].written += step.bytes; break;
                case Kind::SyncFile: files[open.at(step.fd)].flushed = files[open.at(step.fd)].written; break;
                case Kind::Rename: {
                    const size_t file = names.at(step.path.filename().string());
                    names.erase(step.path.filename().string());
                    names[step.to.filename().string()] = file;
                    break;
                }
                case Kind::Remove: names.erase(step.path.filename().string()); break;
                case Kind::SyncFolder: flushedNames = names; break;
                default: break;
            }
        }
        std::map<std::string, std::string> disk;
        for (const auto& [name, file] : flushedNames) disk[name] = files[file].flushed;
        return disk;
    }

    std::vector<Step> steps;

private:
    std::map<std::string, std::string> before_;
};

class PowerLossTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("xiuxian-power-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        engine::FileSteps::Use(nullptr);
        fs::remove_all(folder);
    }

    static std::unique_ptr<UserInfo> Profile(int64_t gold) {
        auto info = std::make_unique<UserInfo>();
        info->gold = gold;
        info->roleconfig = std::make_shared<RoleConfig>();
        info->sectconfig = std::make_shared<SectConfig>();
        info->sectconfig->cave = std::make_shared<CaveConfig>();
        info->login_time = engine::DateTime::Now().ToString();
        return info;
    }

    // The gold of the save `bytes` hold, or nothing when they hold no save the game can start from.
    static std::optional<int64_t> GoldOf(const std::string& bytes) {
        try {
            return SaveFile::FromBytes(bytes, "one.txt")->gold;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    fs::path folder;
};

// A save over an earlier one, and the first save of a start with its backup rotation: after a
// power cut at any step the save holds the old profile or the new one, never neither.
TEST_F(PowerLossTest, ACutAtAnyStepOfASaveLeavesTheOldSaveOrTheNew) {
    const struct {
        const char* name;
        bool withBackup;
    } cases[] = {{"a save", false}, {"a save with its backup", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path save = folder / "one.txt";
        SaveFile::Write(save, *Profile(1));
        if (c.withBackup) {
            std::ofstream(SaveFile::BackupPath(save, 1)) << "an older backup";
            fs::last_write_time(SaveFile::BackupPath(save, 1),
                                fs::file_time_type::clock::now() - std::chrono::hours(48));
        }
        PowerCutDisk disk(folder);
        engine::FileSteps::Use(&disk);
        if (c.withBackup) {
            ASSERT_TRUE(SaveFile::KeepBackup(save));
        }
        SaveFile::Write(save, *Profile(2));
        engine::FileSteps::Use(nullptr);
        ASSERT_FALSE(disk.steps.empty());
        for (size_t cut = 0; cut <= disk.steps.size(); ++cut) {
            const auto after = disk.AfterCut(cut);
            const auto found = after.find("one.txt");
            ASSERT_NE(found, after.end()) << "no save after a cut at step " << cut;
            const std::optional<int64_t> gold = GoldOf(found->second);
            ASSERT_TRUE(gold == 1 || gold == 2) << "neither save loads after a cut at step " << cut;
            if (cut == disk.steps.size()) {
                EXPECT_EQ(gold, 2) << "the finished save lasts";
            }
        }
    }
}

// The new content is on the disk before its name replaces the old file, and the name is on the
// disk before the save is called done.
TEST_F(PowerLossTest, ASaveFlushesTheFileThenRenamesItThenFlushesTheFolder) {
    using Kind = PowerCutDisk::Kind;
    const fs::path save = folder / "one.txt";
    PowerCutDisk disk(folder);
    engine::FileSteps::Use(&disk);
    SaveFile::Write(save, *Profile(2));
    engine::FileSteps::Use(nullptr);
    std::vector<Kind> kinds;
    for (const auto& step : disk.steps)
        if (kinds.empty() || step.kind != Kind::Write || kinds.back() != Kind::Write) kinds.push_back(step.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Create, Kind::SetMode, Kind::Write, Kind::SyncFile, Kind::Close,
                                        Kind::Rename, Kind::SyncFolder}));
    ASSERT_EQ(disk.steps.back().kind, Kind::SyncFolder);
    EXPECT_EQ(disk.steps.back().path, folder);
    EXPECT_EQ(disk.steps[disk.steps.size() - 2].to, save);
}

}  // namespace
