#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "support/LocalHttpServer.h"
#include "game/config/UserConfig.h"
#include "game/manager/JsonManager.h"
#include "game/tool/ConstValue.h"

// A profile in a data folder of its own, built from the small tables in tests/data/profile,
// with the date server at a closed local port unless a test starts one, and the log captured.
class ProfileTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() / ("xiuxian-profile-" + std::string(test->test_suite_name()) +
                                                            "-" + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
        previousAssets = engine::Application::assetsPath();
        engine::Application::SetAssetsPath(std::filesystem::path(XIUXIAN_TEST_DATA) / "profile");
        engine::Settings::Set("date_server_url", kClosedPort);
        engine::Debug::SetListener(
            [this](int level, std::string_view message) { logged.emplace_back(level, std::string(message)); });
        JsonManager::Reset();
        UserConfig::Reset();
    }

    void TearDown() override {
        UserConfig::Reset();
        JsonManager::Reset();
        engine::Debug::SetListener(nullptr);
        engine::Settings::Set("date_server_url", kClosedPort);
        engine::Application::SetAssetsPath(previousAssets);
        std::filesystem::remove_all(dataDir);
    }

    std::filesystem::path SavePath() const { return dataDir / "one.txt"; }

    // The names of the entries in the data folder.
    std::set<std::string> NamesInDataDir() const {
        std::set<std::string> names;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir, error))
            names.insert(entry.path().filename().string());
        return names;
    }

    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Saves a new game changed by `edit`, then forgets the profile and the tables so that the
    // next Instance() starts from that file as a later run of the game would.
    void SaveEditedNewGame(const std::function<void(UserInfo&)>& edit) {
        UserConfig& profile = UserConfig::Instance();
        edit(profile.GetUserInfo());
        profile.Save();
        UserConfig::Reset();
        JsonManager::Reset();
    }

    // Makes `server` the date server, answering every request with "Date: <httpDate>".
    static void ServeDate(LocalHttpServer& server, const std::string& httpDate) {
        server.Get("/", [httpDate](const httplib::Request&, httplib::Response& response) {
            response.set_header("Date", httpDate);
        });
        engine::Settings::Set("date_server_url", server.Url());
    }

    // Whether a line with exactly this level and text, or starting with it, was logged.
    bool LoggedStartingWith(int level, std::string_view text) const {
        for (const auto& [lineLevel, line] : logged)
            if (lineLevel == level && std::string_view(line).starts_with(text)) return true;
        return false;
    }

    static constexpr const char* kClosedPort = "http://127.0.0.1:9/";
    static constexpr int kInfo = 0;
    static constexpr int kWarning = 1;
    static constexpr int kError = 2;

    std::filesystem::path dataDir;
    std::filesystem::path previousAssets;
    std::vector<std::pair<int, std::string>> logged;
};
