#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "front/headless/Driver.h"
#include "support/LocalHttpServer.h"
#include "unit/scene/ServicesGame.h"

namespace {

constexpr const char* kGiftPath = "/api/v1.0/cdk/game/submit-simple";

// Two adverts (the second tapped right after the first), then a gift code against a local
// service that takes its time: in a script's game time each of these waits for work on another
// thread, the advert SDK's callbacks and the transfer.
constexpr const char* kRound =
    "seed 20261225\n"
    "tap StartPanel/start_Btn\n"
    "tap DownPanel/other_Btn\n"
    "tap OtherPanel/ad_Btn\n"
    "wait 1\n"
    "text OtherPanel/debug_Txt\n"
    "active StandInVideoScreen\n"
    "wait 16\n"
    "text UpPanel/diamond_Txt\n"
    "text OtherPanel/ad_amount_Txt\n"
    "tap StandInVideoScreen/close_Btn\n"
    "tap OtherPanel/ad_Btn\n"
    "tap OtherPanel/ad_Btn\n"
    "wait 0.05\n"
    "text OtherPanel/debug_Txt\n"
    "wait 5\n"
    "text UpPanel/diamond_Txt\n"
    "text OtherPanel/ad_amount_Txt\n"
    "tap StandInVideoScreen/close_Btn\n"
    "messages\n"
    "tap OtherPanel/gift_Btn\n"
    "type GiftPanel/input SPRING2026\n"
    "tap GiftPanel/submit_Btn\n"
    "wait 2\n"
    "messages\n"
    "profile\n";

// Busy threads, one for every other core, while it lives.
class Load {
public:
    Load() {
        for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency() / 2); ++i)
            spinners_.emplace_back([this] {
                while (!stop_.load(std::memory_order_relaxed)) spun_.fetch_add(1, std::memory_order_relaxed);
            });
    }
    ~Load() {
        stop_ = true;
        for (std::thread& spinner : spinners_) spinner.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<unsigned long long> spun_{0};
    std::vector<std::thread> spinners_;
};

class ServicesReplayTest : public ServicesGame {
protected:
    void SetUp() override {
        ServicesGame::SetUp();
        giftService.Post(kGiftPath, [this](const httplib::Request&, httplib::Response& response) {
            giftService.Hold(std::chrono::milliseconds(std::uniform_int_distribution(5, 60)(jitter)));
            response.set_content(R"({"content_obj":[{"name":"金币","number":100},{"name":"钻石","number":50}]})",
                                 "application/json");
        });
        engine::Settings::Set("gift_service_url", giftService.Url(kGiftPath));
    }

    // The round's replies in a new game, one line each; the profile without what a new game
    // draws afresh (its id) and the clock's reading.
    std::vector<std::string> PlayRound() {
        std::filesystem::remove(SavePath());
        Restart();
        Driver driver(*scene);
        std::vector<std::string> replies;
        std::istringstream round(kRound);
        for (std::string line; std::getline(round, line);) {
            nlohmann::ordered_json reply = driver.Execute(line).json;
            if (reply.contains("profile"))
                for (const char* key : {"userid", "login_time"}) reply["profile"].erase(key);
            replies.push_back(line + " -> " + Driver::Dump(reply));
        }
        return replies;
    }

    std::mt19937 jitter{std::random_device{}()};
    LocalHttpServer giftService;
};

TEST_F(ServicesReplayTest, TheAdvertAndGiftRoundGivesTheSameRepliesOnEveryRunUnderLoad) {
    Load load;
    const std::vector<std::string> first = PlayRound();
    EXPECT_THAT(first, testing::Contains("text OtherPanel/ad_amount_Txt -> {\"ok\":true,\"text\":\"次数:3\"}"))
        << "both adverts paid";
    EXPECT_THAT(first, testing::Contains("messages -> {\"ok\":true,\"messages\":[\"金币+100\",\"钻石+50\"]}"))
        << "the gift was credited within its two seconds";
    for (int run = 2; run <= 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::vector<std::string> replies = PlayRound();
        ASSERT_EQ(replies, first);
    }
}

}  // namespace
