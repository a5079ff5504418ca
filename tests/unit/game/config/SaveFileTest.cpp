/*
 * Checks how a profile travels between memory and its scrambled save file, and what becomes of
 * that file when a save, a start or a backup meets trouble. Building the UserConfig singleton
 * reads the file, Save() writes it, and Reset() drops the profile so that the next Instance()
 * counts as a new start. A test therefore prepares the data folder before it calls Instance().
 * SaveFile is called directly for decoding, encoding and setting a refused file aside. Results are
 * read from the bytes and names in the folder, the captured log and the thrown errors.
 */
#include "game/config/SaveFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "ProfileTest.h"
#include "game/config/SaveFileError.h"
#include "game/manager/TableError.h"
#include "support/EndsInTime.h"

namespace {

using Saving = ProfileTest;
using SaveTools = ProfileTest;
using Backups = ProfileTest;

// XOR with the same key undoes itself, so one call both scrambles and unscrambles; here it turns
// plain JSON into the bytes a save file holds.
std::string Scramble(const std::string& text) { return ConstValue::XorEncryptDecrypt(text, ConstValue::JSON_KEY); }

// A save the game cannot take as it is.
class UnusableSaveFile : public ProfileTest {
protected:
    // Starts the game again on a save of the text `plain` with its first `from` written as `to`;
    // the log holds that start's lines alone.
    void StartOnEdited(std::string plain, std::string_view from, std::string_view to) {
        const size_t at = plain.find(from);
        // Stops before replace(), which throws std::out_of_range when given npos. A failure here
        // means the save's text no longer contains the piece to be edited.
        ASSERT_NE(at, std::string::npos) << from;
        plain.replace(at, from.size(), to);
        StartOn(plain);
    }
    // Starts the game again on a save of the text `plain`.
    void StartOn(const std::string& plain) {
        // The file must be in place before Instance(), which reads it while building the profile.
        // Clearing the log after the write and before the start keeps earlier starts out of the
        // checks. An exception from Instance() passes on to the test.
        WriteBytes(SavePath(), Scramble(plain));
        logged.clear();
        UserConfig::Reset();
        UserConfig::Instance();
    }
};

TEST_F(Saving, WritesTheScrambledJsonOfTheProfileAndLogsSuccess) {
    UserConfig& profile = UserConfig::Instance();
    profile.GetUserInfo().gold = 42;
    profile.Save();
    // The expected bytes come from the profile as it stands after the save, so this also fails if
    // Save() changes the profile without writing the change.
    EXPECT_EQ(ReadBytes(SavePath()), Scramble(SaveFile::ToJsonText(profile.GetUserInfo())));
    EXPECT_TRUE(LoggedStartingWith(kInfo, "存档成功"));
    EXPECT_FALSE(profile.LastSaveFailure().has_value());
    EXPECT_FALSE(LoggedStartingWith(kError, "存档失败"));
    // The exact set of names shows that the save leaves no temporary file behind, and that a new
    // game, which loaded nothing, makes no backup.
    EXPECT_EQ(NamesInDataDir(), std::set<std::string>{"one.txt"});
}

TEST_F(Saving, AFailedSaveIsLoggedAndKeepsTheOldFileAndTheStateInMemory) {
    // Tests run as root, so a read-only folder would not stop the write: something else holds
    // the name the save writes to first, or the folder is gone.
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the folder
        // reaches them as the argument.
        void (*obstruct)(const std::filesystem::path& dataDir);
    } obstacles[] = {
        {"the data path is a file",
         [](const std::filesystem::path& dir) {
             // With a regular file at the folder's own path, nothing below that path can be
             // created, not even by root, so the save is sure to fail.
             std::filesystem::remove_all(dir);
             WriteBytes(dir, "not a folder");
         }},
    };
    for (const auto& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        UserConfig& profile = UserConfig::Instance();
        profile.GetUserInfo().gold = 10;
        profile.Save();
        const std::string before = ReadBytes(SavePath());

        profile.GetUserInfo().gold = 99;
        obstacle.obstruct(dataDir);
        // The first save logged its success; without this the check below that no success was
        // logged would find that older line.
        logged.clear();
        profile.Save();
        EXPECT_TRUE(LoggedStartingWith(kError, "存档失败"));
        EXPECT_FALSE(LoggedStartingWith(kInfo, "存档成功"));
        ASSERT_TRUE(profile.LastSaveFailure().has_value()) << "the window shows it after the save at close";
        EXPECT_NE(profile.LastSaveFailure()->find(dataDir.string()), std::string::npos) << *profile.LastSaveFailure();
        // A failed write must not roll the profile back: gold stays at 99, not the 10 of the last
        // good save, so a later save can still write it.
        EXPECT_EQ(profile.Gold(), 99);
        // The save can be read and compared only while the data path is still a folder.
        if (std::filesystem::is_directory(dataDir)) {
            EXPECT_EQ(ReadBytes(SavePath()), before);
        }
        std::filesystem::remove_all(dataDir);
    }
}

// Starts the game again from its save file, as the next run would, and saves.
void StartAgainAndSave() {
    // Both singletons go, because a new game's profile shares objects with the tables; keeping
    // JsonManager would carry edited table objects into the next start.
    UserConfig::Reset();
    JsonManager::Reset();
    UserConfig::Instance().Save();
}

void MakeOlderThanToday(const std::filesystem::path& file) {
    // Two full days put the file on an earlier calendar date whatever the time of day, and an
    // hour's clock change cannot alter that.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
}

TEST_F(Backups, TheFirstSaveOfAStartKeepsTheFileItLoadedAndANewGameKeepsNone) {
    SaveEditedNewGame([](UserInfo& info) { info.gold = 1; });
    EXPECT_EQ(NamesInDataDir(), std::set<std::string>{"one.txt"}) << "a new game loaded no file";
    const std::string loaded = ReadBytes(SavePath());

    // Two saves within one start: the first puts the loaded file, with gold 1, into one.txt.1, and
    // the second adds nothing. A backup at each save would leave gold 2 there instead.
    UserConfig::Instance().GetUserInfo().gold = 2;
    UserConfig::Instance().Save();
    UserConfig::Instance().GetUserInfo().gold = 3;
    UserConfig::Instance().Save();
    EXPECT_EQ(ReadBytes(dataDir / "one.txt.1"), loaded);
    EXPECT_EQ(NamesInDataDir(), (std::set<std::string>{"one.txt", "one.txt.1"}));
    EXPECT_EQ(SaveFile::Load(dataDir / "one.txt.1")->gold, 1);

    // This start loads the file with gold 3, yet one.txt.1 was made today, so it stays as it is
    // and no one.txt.2 appears.
    StartAgainAndSave();
    EXPECT_EQ(ReadBytes(dataDir / "one.txt.1"), loaded) << "one new backup a day at most";
    EXPECT_EQ(NamesInDataDir(), (std::set<std::string>{"one.txt", "one.txt.1"}));
}

TEST_F(Backups, ANewDayMovesTheBackupsOnAndDropsTheOldest) {
    SaveEditedNewGame([](UserInfo& info) { info.gold = 1; });
    const std::string loaded = ReadBytes(SavePath());
    WriteBytes(dataDir / "one.txt.1", "newest");
    WriteBytes(dataDir / "one.txt.2", "older");
    WriteBytes(dataDir / "one.txt.3", "oldest");
    // Writing a file sets its time to now, so the ages are changed last. With a backup dated today
    // the save would not rotate at all.
    for (int n = 1; n <= 3; ++n) MakeOlderThanToday(dataDir / ("one.txt." + std::to_string(n)));

    StartAgainAndSave();
    // Each backup moves up one number: "older" goes from 2 to 3, "newest" from 1 to 2, and the
    // loaded save takes 1. "oldest" is gone, and there is never a one.txt.4.
    EXPECT_EQ(ReadBytes(dataDir / "one.txt.1"), loaded);
    EXPECT_EQ(ReadBytes(dataDir / "one.txt.2"), "newest");
    EXPECT_EQ(ReadBytes(dataDir / "one.txt.3"), "older");
    EXPECT_EQ(NamesInDataDir(), (std::set<std::string>{"one.txt", "one.txt.1", "one.txt.2", "one.txt.3"}));
}

// A rotation cut short leaves a gap in the numbers; the next one fills the gap rather than
// moving an older backup over another.
TEST_F(Backups, ARotationCutShortLosesNoBackupAtTheNext) {
    // Backups move up only as far as the first free number. With 1 and 3 present, 1 moves to 2 and
    // 3 stays; with 2 and 3 present, nothing has to move. Only when all three numbers are taken is
    // the oldest dropped.
    const struct {
        const char* name;
        std::vector<int> present;                        // the backups there before the start
        std::vector<std::pair<int, std::string>> after;  // what each number holds after its save
    } cases[] = {
        {"the newest missing", {2, 3}, {{1, "loaded"}, {2, "backup 2"}, {3, "backup 3"}}},
        {"the middle missing", {1, 3}, {{1, "loaded"}, {2, "backup 1"}, {3, "backup 3"}}},
        {"none missing", {1, 2, 3}, {{1, "loaded"}, {2, "backup 1"}, {3, "backup 2"}}},
        {"only the oldest", {3}, {{1, "loaded"}, {3, "backup 3"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dataDir);
        std::filesystem::create_directories(dataDir);
        // The profile of the previous case is dropped along with its folder, so that the next one
        // begins as a new game.
        UserConfig::Reset();
        SaveEditedNewGame([](UserInfo& info) { info.gold = 1; });
        const std::string loaded = ReadBytes(SavePath());
        for (int n : c.present) {
            WriteBytes(dataDir / ("one.txt." + std::to_string(n)), "backup " + std::to_string(n));
            MakeOlderThanToday(dataDir / ("one.txt." + std::to_string(n)));
        }
        StartAgainAndSave();
        std::set<std::string> names{"one.txt"};
        for (const auto& [n, bytes] : c.after) {
            // "loaded" is a marker for the bytes of this case's own save, which does not exist yet
            // when the table is built. Other entries are compared literally.
            EXPECT_EQ(ReadBytes(dataDir / ("one.txt." + std::to_string(n))), bytes == "loaded" ? loaded : bytes) << n;
            names.insert("one.txt." + std::to_string(n));
        }
        // Comparing the whole set also catches a number that should have stayed empty, such as
        // one.txt.2 in the case with only the oldest.
        EXPECT_EQ(NamesInDataDir(), names);
    }
}

TEST_F(UnusableSaveFile, AKeyThatEverySaveHoldsIsWarnedOfByNameWhenAbsentOrAListOfItIsNull) {
    // Renaming a key keeps the JSON well formed while the expected key is gone. A null list is
    // reported in the same words as an absent one, and a nested key is named with its path, as in
    // roleconfig.nowep.
    const struct {
        const char* from;
        const char* to;
        const char* absent;
    } damages[] = {
        {"\"skill_List\":", "\"3kill_List\":", "skill_List"},
        {"\"nowep\":", "\"nowepx\":", "roleconfig.nowep"},
        {"\"equipment_list\":[]", "\"equipment_list\":null", "equipment_list"},
        {"\"skill_List\":[]", "\"skill_List\":null", "skill_List"},
    };
    // Changes nothing: the point is to get a complete save whose text can then be damaged in one
    // place at a time.
    SaveEditedNewGame([](UserInfo&) {});
    const std::string plain = SaveFile::Decode(ReadBytes(SavePath()), SavePath());
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.absent);
        StartOnEdited(plain, damage.from, damage.to);
        EXPECT_TRUE(LoggedStartingWith(kWarning, "存档文件 " + SavePath().string() + " 缺少字段 " + damage.absent))
            << "no warning for " << damage.absent;
    }
    // The counter-check: the same text without damage must log no warning, which shows that the
    // warnings above come from the edits.
    StartOn(plain);
    EXPECT_FALSE(LoggedStartingWith(kWarning, "存档文件")) << "a whole save lacks nothing";
}

// A key the game does not read is lost at the next save, and of a key held twice only the last
// is read: the start says so in the log, naming the file and the key.
TEST_F(UnusableSaveFile, AKeyTheGameDoesNotReadOrHoldsTwiceIsWarnedOfByName) {
    // Each edit inserts a key in front of an existing one, so the original stays. In the last case
    // the save reads "gold":1504 and then its own gold, and the later value is the one loaded.
    const struct {
        const char* from;
        const char* to;
        const char* warning;
    } damages[] = {
        {"\"gold\":", "\"treasure\":1,\"gold\":", "含有游戏不认识的字段 treasure，下次存档时不再保存"},
        {"\"nowep\":", "\"luck\":3,\"nowep\":", "含有游戏不认识的字段 roleconfig.luck，下次存档时不再保存"},
        {"\"gold\":", "\"gold\":1504,\"gold\":", "重复了字段 gold，按最后一个载入"},
    };
    SaveEditedNewGame([](UserInfo&) {});
    const std::string plain = SaveFile::Decode(ReadBytes(SavePath()), SavePath());
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.warning);
        StartOnEdited(plain, damage.from, damage.to);
        EXPECT_TRUE(LoggedStartingWith(kWarning, "存档文件 " + SavePath().string() + " " + damage.warning));
    }
}

// The game's own save of a new game whose start time reads `startTime`.
std::string SaveWithStartTime(const std::string& startTime) {
    // Character, sect and cave are filled in so that the start time is the one thing to object to;
    // a save without roleconfig is already refused for that, as the "no character" case below
    // shows.
    UserInfo info;
    info.roleconfig = std::make_shared<RoleConfig>();
    info.sectconfig = std::make_shared<SectConfig>();
    info.sectconfig->cave = std::make_shared<CaveConfig>();
    info.login_time = startTime;
    return Scramble(SaveFile::ToJsonText(info));
}

std::string SaveWithUnparsableStartTime() { return SaveWithStartTime("昨天"); }

TEST_F(UnusableSaveFile, StopsTheStartNamingTheFileAndTheReasonAndIsNeverWrittenOver) {
    // `reason` is a piece that the error's reason must contain, so each case has to fail at its
    // own step: unscrambling, parsing, a field's type, a missing part or the start time. The huge
    // inputs also check that depth is limited and that the message stays short.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"not UTF-8", "\xff\xfe\x00garbage", "无法解扰"},
        {"empty", "", "无法解析"},
        {"cut-off JSON", Scramble("{\"gold\":1,\"roleconfig\":{"), "无法解析"},
        {"a field of the wrong type", Scramble("{\"gold\":\"much\"}"), "gold"},
        {"a number beyond a double", Scramble("{\"gold\":1e400}"), "无法解析（one.txt: malformed JSON"},
        {"no character", Scramble("{\"gold\":1}"), "roleconfig"},
        {"a start time that does not parse", SaveWithUnparsableStartTime(), "login_time"},
        {"nested 100k deep", Scramble("{\"gold\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
         "nested deeper than 64 levels"},
        {"a 10 MB token", Scramble("{\"gold\":" + std::string(10'000'000, 't') + "}"),
         "无法解析（one.txt: malformed JSON"},
        {"a 10 MB start time", SaveWithStartTime(std::string(10'000'000, '9')), "login_time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(dataDir);
        WriteBytes(SavePath(), c.bytes);
        // The second attempt must be refused like the first: a failed start may not leave a
        // half-built profile that the next Instance() would hand out.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                UserConfig::Instance();
                // ADD_FAILURE only records the failure and the loop goes on. An exception of
                // another type is not caught here and fails the test by itself.
                ADD_FAILURE() << "the profile was built from an unusable file";
            } catch (const SaveFileError& error) {
                EXPECT_EQ(error.file(), SavePath());
                EXPECT_NE(std::string(error.what()).find(SavePath().string()), std::string::npos) << error.what();
                EXPECT_NE(std::string(error.what()).find("文件保持原样"), std::string::npos) << error.what();
                // The message is cut to 400 bytes because a reason that wrongly quoted a 10 MB
                // input would otherwise flood the test output.
                EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason().substr(0, 400);
                EXPECT_LT(error.reason().size(), 1000u) << "a refusal quotes the file only in a short excerpt";
            }
        }
        // Nothing in this process may replace it, whatever asks.
        UserInfo other;
        // Calls the writer directly, past the profile, to show that the refusal holds at the level
        // of the file and not just in UserConfig.
        EXPECT_ANY_THROW(SaveFile::Write(SavePath(), other));
        EXPECT_EQ(ReadBytes(SavePath()), c.bytes);
        EXPECT_EQ(NamesInDataDir(), std::set<std::string>{"one.txt"});
        std::filesystem::remove(SavePath());
    }
}

TEST_F(UnusableSaveFile, AFolderOrAFifoInItsPlaceCannotBeReadAndIsNeverWaitedOn) {
    // Creating a folder below the save path makes the save path itself a folder, and one that is
    // not empty, so its survival can be checked afterwards.
    std::filesystem::create_directories(SavePath() / "inside");
    try {
        UserConfig::Instance();
        ADD_FAILURE() << "the profile was built from a folder";
    } catch (const SaveFileError& error) {
        EXPECT_NE(error.reason().find("无法读取"), std::string::npos) << error.reason();
    }
    EXPECT_TRUE(std::filesystem::is_directory(SavePath() / "inside"));
    std::filesystem::remove_all(SavePath());
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody
    // does here. A start that simply opened the path would hang, hence the time limit around it.
    ASSERT_EQ(::mkfifo(SavePath().c_str(), 0600), 0);
    ExpectEndsInTime(5, dataDir, [] {
        try {
            UserConfig::Instance();
            return false;
        } catch (const SaveFileError& error) {
            // The whole reason is compared, so the call returns true only if the file was refused
            // for its kind and not for some later read error.
            return error.reason() == "无法读取（不是普通文件）";
        }
    });
}

TEST_F(UnusableSaveFile, ALinkInItsPlaceIsRefusedAndKeptEvenWhenItLeadsToAGoodSave) {
    SaveEditedNewGame([](UserInfo& info) { info.gold = 7; });
    const std::filesystem::path good = dataDir / "good.txt";
    // The linked file is a save the game would accept, so a refusal can only be due to the link.
    std::filesystem::rename(SavePath(), good);
    const struct {
        const char* name;
        std::filesystem::path target;
    } links[] = {{"a link to a good save", good}, {"a dangling link", dataDir / "missing.txt"}};
    // The dangling link matters because std::filesystem::exists() follows links and reports false
    // for it: a start relying on that would take the save as missing and begin a new game.
    for (const auto& link : links) {
        SCOPED_TRACE(link.name);
        std::filesystem::create_symlink(link.target, SavePath());
        try {
            UserConfig::Instance();
            ADD_FAILURE() << "the profile was built through a link";
        } catch (const SaveFileError& error) {
            EXPECT_NE(error.reason().find("符号链接"), std::string::npos) << error.reason();
        }
        EXPECT_EQ(std::filesystem::read_symlink(SavePath()), link.target);
        // --new-game moves the link itself aside, and the game starts afresh.
        const std::optional<std::filesystem::path> moved = SaveFile::SetAside(SavePath());
        ASSERT_TRUE(moved.has_value());
        EXPECT_EQ(std::filesystem::read_symlink(*moved), link.target);
        UserConfig::Reset();
        // Gold 0 rather than 7 shows a real new game, not the good save reached by another way.
        EXPECT_EQ(UserConfig::Instance().Gold(), 0);
        std::filesystem::remove(*moved);
        // Drops this round's new game; otherwise Instance() would return it in the next round
        // without looking at the new link.
        UserConfig::Reset();
    }
}

TEST_F(Saving, BlanksAndLineBreaksAnEditorAddsAfterTheScrambledTextAreAccepted) {
    SaveEditedNewGame([](UserInfo& info) { info.gold = 77; });
    const std::string saved = ReadBytes(SavePath());
    for (const char* tail : {"\n", "\r\n", " \t\n\n"}) {
        // PrintToString shows the line breaks as escapes, so a failure tells which ending was
        // used.
        SCOPED_TRACE(testing::PrintToString(tail));
        // The ending is added in the clear, after the scrambled text, so it must be left out of
        // the unscrambling.
        WriteBytes(SavePath(), saved + tail);
        UserConfig::Reset();
        EXPECT_EQ(UserConfig::Instance().Gold(), 77);
    }
}

TEST_F(Saving, TheStartLoadsEveryTableWhenASaveExistsAndABrokenOneStopsItNamingIt) {
    SaveEditedNewGame([](UserInfo&) {});
    const std::filesystem::path tables = dataDir / "tables";
    // The tables are copied into the test's own folder because one of them is broken next, and the
    // shared test data must stay intact.
    std::filesystem::copy(std::filesystem::path(XIUXIAN_TEST_DATA) / "profile", tables,
                          std::filesystem::copy_options::recursive);
    WriteBytes(tables / "json" / "Endless.json", "[{\"hp\":\"many\"}]");
    engine::Application::SetAssetsPath(tables);
    try {
        UserConfig::Instance();
        ADD_FAILURE() << "the game started with a broken table";
    } catch (const TableError& error) {
        // The error names the table as a resource, without the .json ending, and its reason names
        // the field that could not be read.
        EXPECT_EQ(error.resource(), "json/Endless");
        EXPECT_NE(error.reason().find("\"hp\""), std::string::npos) << error.reason();
    }
}

TEST_F(Saving, TheStartRemovesTemporaryFilesLeftByAnInterruptedSaveOrBackup) {
    std::filesystem::create_directories(dataDir);
    // Leftovers are known by exact names: the save or a backup numbered 1 to 3, then .tmp-, then
    // six characters; the bare one.txt.tmp goes too.
    for (const char* name : {"one.txt.tmp-Zq81xP", "one.txt.tmp", "one.txt.1.tmp-Ab3dE9", "one.txt.3.tmp-000000"})
        WriteBytes(dataDir / name, "half a save");
    // Names the writes never use stay, whoever made them.
    for (const char* name : {"one.txt.1.tmp-Ab3dE9x", "one.txt.4.tmp-Ab3dE9", "two.txt.1.tmp-Ab3dE9"})
        WriteBytes(dataDir / name, "not ours");
    // The clean-up belongs to the start itself. No Save() follows, which is why one.txt is not
    // among the expected names.
    UserConfig::Instance();
    EXPECT_EQ(NamesInDataDir(),
              (std::set<std::string>{"one.txt.1.tmp-Ab3dE9x", "one.txt.4.tmp-Ab3dE9", "two.txt.1.tmp-Ab3dE9"}));
}

TEST_F(UnusableSaveFile, SetAsideForANewGameKeepsItsBytesUnderAStampedName) {
    const std::string broken = "\xff broken";
    WriteBytes(SavePath(), broken);
    EXPECT_THROW(UserConfig::Instance(), SaveFileError);

    const std::optional<std::filesystem::path> moved = SaveFile::SetAside(SavePath());
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->parent_path(), dataDir);
    // regex_match covers the whole name: eight digits, a dash and six digits, with nothing after
    // them when the name is still free.
    EXPECT_TRUE(std::regex_match(moved->filename().string(), std::regex(R"(one\.txt\.broken-\d{8}-\d{6})"))) << *moved;
    EXPECT_EQ(ReadBytes(*moved), broken);
    EXPECT_FALSE(std::filesystem::exists(SavePath()));

    // No Reset() is needed, since the refused start left no profile behind. With the file moved
    // away, the same process may start a new game and also save again.
    UserConfig& profile = UserConfig::Instance();
    EXPECT_EQ(profile.Gold(), 0);
    profile.Save();
    EXPECT_TRUE(LoggedStartingWith(kInfo, "存档成功"));
    EXPECT_EQ(ReadBytes(*moved), broken);
}

TEST_F(UnusableSaveFile, SetAsideNeverReplacesAnEarlierBrokenFile) {
    WriteBytes(SavePath(), "first");
    // value() throws if nothing was moved, so the test cannot go on with an empty path.
    const auto first = SaveFile::SetAside(SavePath()).value();
    WriteBytes(SavePath(), "second");
    // The two moves normally fall within the same second and would get the same stamp, so the
    // second one needs a different name to keep the first file.
    const auto second = SaveFile::SetAside(SavePath()).value();
    EXPECT_NE(first, second);
    EXPECT_EQ(ReadBytes(first), "first");
    EXPECT_EQ(ReadBytes(second), "second");
    EXPECT_FALSE(SaveFile::SetAside(SavePath()).has_value()) << "nothing to set aside";
}

TEST_F(SaveTools, DecodeThenEncodeGivesTheSameBytes) {
    UserConfig& profile = UserConfig::Instance();
    // Chinese letters and a four-byte emoji check that decoding and encoding work on UTF-8 without
    // escaping or changing it.
    profile.Role()->name = "韩立 😀";
    auto weapon = std::make_shared<EquipmentConfig>();
    weapon->name = "青锋剑";
    weapon->isequip = true;
    profile.EquipmentList().push_back(weapon);
    profile.GetUserInfo().equipmentconfig = weapon;
    profile.Save();

    const std::string plain = SaveFile::Decode(ReadBytes(SavePath()), SavePath());
    EXPECT_EQ(plain, SaveFile::ToJsonText(profile.GetUserInfo()));
    const std::filesystem::path edited = dataDir / "plain.json";
    // Adds the line break an editor leaves at the end. Encode has to drop it, or its result would
    // differ from the original save.
    WriteBytes(edited, plain + "\n");
    EXPECT_EQ(SaveFile::Encode(ReadBytes(edited), edited), ReadBytes(SavePath()));
}

TEST_F(SaveTools, EncodeRefusesJsonTheGameCouldNotStartFrom) {
    std::filesystem::create_directories(dataDir);
    const std::filesystem::path plain = dataDir / "plain.json";
    // Well-formed JSON, but without a character: a start refuses the same text, so Encode must
    // refuse it too instead of producing a save that cannot be loaded.
    WriteBytes(plain, "{\"gold\":1}");
    EXPECT_THROW(SaveFile::Encode(ReadBytes(plain), plain), SaveFileError);
}

}  // namespace
