/*
 * Plays one long player session in script blocks, with the date and gift services answered by
 * servers inside the test. Set-up points the game's settings at those servers; the test then saves
 * an old login time and restarts to earn offline minutes. From there scripts alternate with waits:
 * a block ends on an action whose result comes later, FramesUntil runs frames until it shows, and
 * the next block checks it. The blocks depend on their order, since each starts from the state the
 * last one left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>

#include "engine/DateTime.h"
#include "front/headless/Driver.h"
#include "front/headless/ScenarioRunner.h"
#include "support/LocalHttpServer.h"
#include "unit/scene/ServicesGame.h"

namespace {

// Both registers the handler and builds the URL given to the game, so the two stay the same.
constexpr const char* kGiftPath = "/api/v1.0/cdk/game/submit-simple";

// A player's round of the services through the driver, against a local date server and a local
// gift service: a restart after 90 minutes away, the sign-in, the offline reward, one advert
// watched and one skipped, a gift code, and the tool panel.
class ServicesDriverTest : public ServicesGame {
protected:
    void SetUp() override {
        ServicesGame::SetUp();
        dateServer.Get("/", [](const httplib::Request&, httplib::Response& response) {
            // Read anew for each request and written in GMT, as an HTTP Date header requires
            // whatever the machine's time zone.
            const std::time_t now = std::time(nullptr);
            std::tm gmt{};
            gmtime_r(&now, &gmt);
            char text[64];
            std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &gmt);
            response.set_header("Date", text);
        });
        giftService.Post(kGiftPath, [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"content_obj":[{"name":"金币","number":100},{"name":"钻石","number":50}]})",
                                 "application/json");
        });
        engine::Settings::Set("date_server_url", dateServer.Url());
        engine::Settings::Set("gift_service_url", giftService.Url(kGiftPath));
    }

    // Saves the game as if it had last started `minutes` ago, and starts it again.
    void RestartAfter(int minutes) {
        // The old time has to be in the save before Restart, because the new start works from the
        // saved profile.
        Info().login_time = engine::DateTime::Now().AddMinutes(-minutes).ToString();
        Profile().Save();
        Restart();
    }

    // Runs script lines through the driver; fails the test with the runner's report.
    void Run(const std::string& script) {
        // Built from the current scene on each call, so no driver is kept across a Restart.
        Driver driver(*scene);
        std::istringstream in(script);
        std::ostringstream report;
        EXPECT_TRUE(ScenarioRunner(driver).Run(in, report)) << report.str();
    }

    LocalHttpServer dateServer;
    LocalHttpServer giftService;
};

TEST_F(ServicesDriverTest, APlayerSignsInClaimsWatchesSkipsRedeemsAndOpensTheTool) {
    RestartAfter(90);
    // Some time passes between writing the login time and the new start, so 89 to 91 minutes are
    // accepted.
    EXPECT_NEAR(static_cast<double>(Info().offline_minutes), 90, 1);
    // Sign-in and offline reward are each tapped twice, once to collect and once to be turned
    // down. The plain "messages" in between clears what the first tap showed, so the next
    // expectation sees the refusal alone.
    Run("tap StartPanel/start_Btn\n"
        "tap DownPanel/other_Btn\n"
        "expect-text OtherPanel/ad_amount_Txt 次数:5\n"
        "tap OtherPanel/signin_Btn\n"
        "expect-match UpPanel/diamond_Txt ^钻石:[1-9]\\d*$\n"
        "messages\n"
        "tap OtherPanel/signin_Btn\n"
        "expect-messages 已签到\n"
        "tap OtherPanel/offline_Btn\n"
        "expect-profile /offline_minutes 0\n"
        "messages\n"
        "tap OtherPanel/offline_Btn\n"
        "expect-messages 离线可以获取对应奖励\n"
        "tap OtherPanel/ad_Btn\n");
    EXPECT_EQ(Profile().SigninTime(), engine::DateTime::Now().ToShortDateString());

    FramesUntil([this] { return Active("StandInVideoScreen"); });
    // Half a second past the video's length, so the reward is earned before the close and the
    // adverts left drop from 5 to 4.
    Run("wait " + std::to_string(kVideoSeconds + 0.5) + "\n");
    FramesUntil([this] { return Profile().ADAmount() == 4; });
    Run("expect-text OtherPanel/ad_amount_Txt 次数:4\n"
        "expect-match StandInVideoScreen/countdown_Txt 奖励已获得\n"
        "tap StandInVideoScreen/close_Btn\n"
        "expect-active StandInVideoScreen false\n"
        "messages\n"
        "tap OtherPanel/ad_Btn\n");
    FramesUntil([this] { return Active("StandInVideoScreen"); });
    // Closing after one second comes before the video's end, so this advert counts as skipped.
    Run("wait 1\n"
        "tap StandInVideoScreen/close_Btn\n");
    FramesUntil([this] { return TextOf("OtherPanel/debug_Txt").find("跳过") != std::string::npos; });
    // Waits a full video length after the skip to show that no late reward arrives: the count
    // stays at 4 and no message appears.
    Run("wait " + std::to_string(kVideoSeconds) +
        "\n"
        "expect-text OtherPanel/ad_amount_Txt 次数:4\n"
        "expect-messages\n"
        "tap OtherPanel/gift_Btn\n"
        "type GiftPanel/input SPRING2026\n"
        "tap GiftPanel/submit_Btn\n");
    // The logged request is the signal that the gift reply is in; rfind from position 0 tests for
    // a prefix.
    FramesUntil([this] {
        return std::any_of(logged.begin(), logged.end(),
                           [](const std::string& line) { return line.rfind("API request", 0) == 0; });
    });
    Run("expect-messages 金币+100 | 钻石+50\n"
        "tap GiftPanel/back_Btn\n"
        "tap OtherPanel/tool_Btn\n"
        "expect-active GetOAID true\n");
}

}  // namespace
