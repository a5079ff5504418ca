/*
 * Checks how Settings loads up to three JSON files in layers and how it answers reads of bad
 * values. Each test writes its files into a folder of its own, loads them, then reads keys back or
 * inspects the error thrown. Settings and the Debug listener are shared by the whole process, so
 * the fixture resets both after each test. Bad files make Load throw, while a value of the wrong
 * kind only gives a warning and the caller's fallback.
 */
#include "engine/Settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "support/EndsInTime.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a folder, and on request a list of the warnings logged.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time in separate processes
        // out of each other's files.
        folder = fs::temp_directory_path() / ("settings-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override {
        engine::Settings::Clear();
        // The listener holds this fixture's address, so it must not stay set after the fixture is
        // gone.
        engine::Debug::SetListener(nullptr);
        fs::remove_all(folder);
    }
    void ListenForWarnings() {
        engine::Debug::SetListener([this](int level, std::string_view line) {
            // Level 1 is the warning level; lines of other levels are left out, so the tests can
            // count warnings exactly.
            if (level == 1) warnings.emplace_back(line);
        });
    }
    fs::path Write(const std::string& name, const std::string& text) {
        fs::path path = folder / name;
        // The stream is a temporary that closes at the end of this statement, so the text is in
        // the file before the path is returned. Writing the same name again replaces the old text.
        std::ofstream(path) << text;
        return path;
    }

    fs::path folder;
    std::vector<std::string> warnings;
};

TEST_F(SettingsTest, EachLaterFileOverridesOnlyTheKeysItNames) {
    const fs::path build = Write("build.json", R"({"date_server_url":"http://build/","gift_service_url":"https://gift/",
                                                   "ad_interval":30})");
    const fs::path data = Write("data.json", R"({"date_server_url":"http://data/","ad_interval":45})");
    const fs::path overrides = Write("overrides.json", R"({"ad_interval":60})");
    // Later arguments win key by key: ad_interval goes from 30 to 45 to 60, date_server_url is
    // replaced once by the data file, and gift_service_url stays as the build file gave it.
    engine::Settings::Load(build, data, overrides);

    EXPECT_EQ(engine::Settings::GetString("date_server_url"), "http://data/");
    EXPECT_EQ(engine::Settings::GetString("gift_service_url"), "https://gift/");
    EXPECT_EQ(engine::Settings::GetInt("ad_interval"), 60);
    EXPECT_FALSE(engine::Settings::Has("client_id"));
    EXPECT_EQ(engine::Settings::GetString("client_id", "none"), "none");
}

TEST_F(SettingsTest, AMissingLayerIsSkippedAndLoadingAgainStartsAfresh) {
    engine::Settings::Set("stale", "left over");
    const fs::path build = Write("build.json", R"({"date_server_url":"http://build/"})");
    // Both a path with no file behind it and an empty path count as a missing layer. Load also
    // drops the "stale" key set by hand above.
    engine::Settings::Load(build, folder / "absent.json", {});
    EXPECT_EQ(engine::Settings::GetString("date_server_url"), "http://build/");
    EXPECT_FALSE(engine::Settings::Has("stale"));
}

TEST_F(SettingsTest, AMalformedFileIsAnErrorThatNamesIt) {
    const fs::path build = Write("build.json", R"({"date_server_url":"http://build/"})");
    // Lists nested 100000 deep, well-formed as JSON, so only a limit on depth can refuse them.
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text :
         {std::string(R"({"date_server_url": )"), std::string(R"(["not", "an", "object"])"), deep}) {
        const fs::path broken = Write("broken.json", text);
        try {
            engine::Settings::Load(build, broken, {});
            ADD_FAILURE() << "loaded " << text.substr(0, 40);
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(broken.string()), std::string::npos) << error.what();
            // The size bound keeps the message from quoting the file, which in the deep case is
            // over 200000 characters long.
            EXPECT_LT(std::string(error.what()).size(), 1000u);
        }
    }
    try {
        engine::Settings::Load(build, Write("deep.json", deep), {});
        ADD_FAILURE() << "loaded a file nested 100000 deep";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("nested deeper than 64 levels"), std::string::npos) << error.what();
    }
}

// Whether loading with `layer` as the data folder's file fails naming it as not a regular file.
bool RefusedAsNotRegular(const fs::path& build, const fs::path& layer) {
    try {
        engine::Settings::Load(build, layer, {});
        std::cerr << "loaded " << layer << "\n";
        return false;
    } catch (const std::runtime_error& error) {
        const std::string text = error.what();
        // The message must begin with the path of the refused layer, so an error about the build
        // file does not pass.
        const bool named = text.starts_with("settings file " + layer.string() + ": ") &&
                           text.find(", not a regular file") != std::string::npos;
        if (!named) std::cerr << text << "\n";
        return named;
    }
}

TEST_F(SettingsTest, AFileThatIsNotARegularFileIsRefusedNamingItAndNeverWaitedOn) {
    const fs::path build = Write("build.json", R"({"date_server_url":"http://build/"})");
    const fs::path good = Write("good.json", R"({"date_server_url":"http://good/"})");
    const fs::path link = folder / "link.json";
    fs::create_symlink(good, link);
    // The target would load without trouble, so the refusal shows that the link itself is examined
    // and not what it points to.
    EXPECT_TRUE(RefusedAsNotRegular(build, link)) << "a link to a good file";
    const fs::path dangling = folder / "dangling.json";
    fs::create_symlink(folder / "missing.json", dangling);
    // A dangling link is an error, unlike a path where nothing exists, which is skipped as a
    // missing layer.
    EXPECT_TRUE(RefusedAsNotRegular(build, dangling)) << "a dangling link";
    fs::create_directories(folder / "folder.json");
    EXPECT_TRUE(RefusedAsNotRegular(build, folder / "folder.json")) << "a folder";
    const fs::path fifo = folder / "fifo.json";
    // If no pipe were made, the path would count as a missing layer and the check below would test
    // nothing.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer appears, and there is none here.
    // The call therefore runs under a time limit, so that a Load that waits fails the test instead
    // of hanging it.
    ExpectEndsInTime(5, folder, [&] { return RefusedAsNotRegular(build, fifo); });
}

// A value that cannot serve as a whole number from 0 to 10, with the words the warning uses for
// it.
struct BadSetting {
    const char* name;
    nlohmann::json value;
    const char* found;  // what the warning says the value is
};

TEST_F(SettingsTest, ANumberOfTheWrongTypeOrOutOfRangeIsWarnedOfByNameWithTheValueUsed) {
    const BadSetting cases[] = {
        {"a text", "Q7mZ2xK9pL4v", "a text"},
        {"a fraction", 0.5, "a number with a fraction"},
        {"too large for any whole number", 1e30, "a number out of range"},
        {"above the range", 11, "a number out of range"},
        {"below the range", -1, "a number out of range"},
        {"null", nullptr, "null"},
        {"true", true, "true or false"},
        {"a list", nlohmann::json::array({5}), "a list"},
        {"an object", nlohmann::json::object({{"seconds", 5}}), "an object"},
    };
    ListenForWarnings();
    for (const BadSetting& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        // The same key is set anew in each pass and a warning is expected each time, so a warning
        // already given for a key must not silence the one for its next value.
        engine::Settings::Set("interval", c.value);
        EXPECT_EQ(engine::Settings::GetInt("interval", 7, 0, 10), 7);
        ASSERT_EQ(warnings.size(), 1u);
        // The warning names the key, the range, the kind of value and the fallback, but not the
        // value itself.
        EXPECT_EQ(warnings[0],
                  "setting interval must be a whole number from 0 to 10, not " + std::string(c.found) + ": 7 is used");
    }
}

TEST_F(SettingsTest, AWholeNumberInRangeIsTakenHoweverItIsWritten) {
    ListenForWarnings();
    for (const auto& [value, taken] : std::vector<std::pair<nlohmann::json, int64_t>>{
             {0, 0}, {10, 10}, {1e1, 10}, {4.0, 4}, {nlohmann::json::parse("18446744073709551615"), 7}}) {
        SCOPED_TRACE(value.dump());
        engine::Settings::Set("interval", value);
        EXPECT_EQ(engine::Settings::GetInt("interval", 7, 0, 10), taken);
    }
    EXPECT_EQ(warnings.size(), 1u) << "only the number beyond 64 bits is warned of";
}

TEST_F(SettingsTest, ATextOfTheWrongTypeIsWarnedOfOnceAKeyWithoutShowingTheValue) {
    const fs::path build = Write("build.json", R"({"client_id": 5550123, "gift_nonce": ["a7B3c"]})");
    engine::Settings::Load(build, {}, {});
    ListenForWarnings();
    // Three rounds read two keys each, six bad reads in all, yet each key is warned of once.
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(engine::Settings::GetString("client_id"), "");
        EXPECT_EQ(engine::Settings::GetString("gift_nonce", "none"), "none");
    }
    EXPECT_EQ(warnings, (std::vector<std::string>{"setting client_id must be a text, not a number: \"\" is used",
                                                  "setting gift_nonce must be a text, not a list: \"none\" is used"}));
    // Neither configured value may appear in a warning, since a setting can hold something
    // private.
    for (const std::string& line : warnings) {
        EXPECT_EQ(line.find("5550123"), std::string::npos) << line;
        EXPECT_EQ(line.find("a7B3c"), std::string::npos) << line;
    }
    warnings.clear();
    // Load forgets which keys were warned of, so the next bad read is reported again.
    engine::Settings::Load(build, {}, {});
    EXPECT_EQ(engine::Settings::GetString("client_id"), "");
    EXPECT_EQ(warnings.size(), 1u) << "loading again warns again";
}

}  // namespace
