#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/Settings.h"
#include "game/config/UserConfig.h"
#include "scene/GameStart.h"
#include "support/BootedGame.h"
#include "support/LocalHttpServer.h"

namespace {

constexpr const char* kServerDate = "Tue, 22 Dec 2026 11:30:00 GMT";

// The game booted against a date server of its own, with the log captured: what a start asks of
// the server and what it does with the answer.
class StartDate : public BootedGame {
protected:
    void SetUp() override {
        dateServer.Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Date", kServerDate);
        });
        engine::Debug::SetListener([this](int, std::string_view line) { logged.emplace_back(line); });
        BootedGame::SetUp();
    }
    void TearDown() override {
        BootedGame::TearDown();
        engine::Debug::SetListener(nullptr);
    }
    void Boot() override {
        engine::Settings::Set("date_server_url", dateServer.Url());
        BootedGame::Boot();
    }

    // The date the profile stamped this start with, and how far past the server's answer it is.
    static std::chrono::milliseconds StampPastTheAnswer() {
        const engine::DateTime stamp =
            engine::DateTime::Parse(UserConfig::Instance().GetUserInfo().login_time.value()).value();
        return std::chrono::milliseconds(stamp.ticks() - engine::DateTime::ParseHttpDate(kServerDate)->ticks());
    }

    LocalHttpServer dateServer;
    std::vector<std::string> logged;
};

TEST_F(StartDate, ANewGameAndAStartFromTheSaveEachAskTheServerOnce) {
    EXPECT_EQ(dateServer.Requests().size(), 1u) << "the advert manager's log line and the profile share one answer";
    UserConfig::Instance().Save();
    Restart();
    EXPECT_EQ(dateServer.Requests().size(), 2u) << "one more for the second start";
}

TEST_F(StartDate, EveryReaderOfTheStartGetsTheServersAnswer) {
    const std::string answer = engine::DateTime::ParseHttpDate(kServerDate)->ToString();
    const auto logLine = std::find(logged.begin(), logged.end(), "网络时间: " + answer);
    EXPECT_NE(logLine, logged.end()) << "the advert manager logs the server's date";
    // The profile reads the same answer, advanced by the moments the start took since it came.
    EXPECT_GE(StampPastTheAnswer(), std::chrono::milliseconds(0));
    EXPECT_LT(StampPastTheAnswer(), std::chrono::seconds(10));
    UserConfig::Instance().Save();
    Restart();
    EXPECT_GE(StampPastTheAnswer(), std::chrono::milliseconds(0));
    EXPECT_EQ(UserConfig::Instance().GetUserInfo().offline_minutes, 0) << "measured from the first start's stamp";
}

// The start in its two halves, as the window runs it, against a date server that answers only
// once the test lets it: what is there before the answer, and what the start does with it.
class StartInHalves : public BootedGame {
protected:
    void Boot() override {
        dateServer.Get("/", [this](const httplib::Request&, httplib::Response& response) {
            released.wait();
            response.set_header("Date", kServerDate);
        });
        engine::Settings::Set("date_server_url", dateServer.Url());
        scene = std::make_unique<engine::Scene>();
        GameStart start(*scene);
        readyBeforeTheAnswer = start.Ready();
        startScreenBuilt = scene->root().Find("StartPanel") != nullptr;
        release.set_value();
        while (!start.Ready()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        start.Run();
    }

    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    LocalHttpServer dateServer;
    bool readyBeforeTheAnswer = true;
    bool startScreenBuilt = false;
};

TEST_F(StartInHalves, TheScreensAreBuiltBeforeTheDateServerAnswersAndTheStartTakesItsAnswer) {
    EXPECT_TRUE(startScreenBuilt);
    EXPECT_FALSE(readyBeforeTheAnswer) << "building never waits for the date server";
    EXPECT_EQ(dateServer.Requests().size(), 1u) << "asked once, while the game was built";
    EXPECT_EQ(UserConfig::Instance().GetUserInfo().login_time,
              engine::DateTime::ParseHttpDate(kServerDate)->ToString());
}

}  // namespace
