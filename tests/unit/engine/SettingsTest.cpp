#include "engine/Settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("settings-" + std::to_string(::getpid()) + "-" +
                                              testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
    }
    void TearDown() override {
        engine::Settings::Clear();
        fs::remove_all(folder);
    }
    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path path = folder / name;
        std::ofstream(path) << text;
        return path;
    }

    fs::path folder;
};

TEST_F(SettingsTest, EachLaterFileOverridesOnlyTheKeysItNames) {
    const fs::path build = Write("build.json", R"({"date_server_url":"http://build/","gift_service_url":"https://gift/",
                                                   "ad_interval":30})");
    const fs::path data = Write("data.json", R"({"date_server_url":"http://data/","ad_interval":45})");
    const fs::path overrides = Write("overrides.json", R"({"ad_interval":60})");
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
    engine::Settings::Load(build, folder / "absent.json", {});
    EXPECT_EQ(engine::Settings::GetString("date_server_url"), "http://build/");
    EXPECT_FALSE(engine::Settings::Has("stale"));
}

TEST_F(SettingsTest, AMalformedFileIsAnErrorThatNamesIt) {
    const fs::path build = Write("build.json", R"({"date_server_url":"http://build/"})");
    for (const char* text : {R"({"date_server_url": )", R"(["not", "an", "object"])"}) {
        const fs::path broken = Write("broken.json", text);
        try {
            engine::Settings::Load(build, broken, {});
            ADD_FAILURE() << "loaded " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(broken.string()), std::string::npos) << error.what();
        }
    }
}

}  // namespace
