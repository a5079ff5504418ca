/*
 * Plays one session through sign-in, offline reward, advert, gift codes and the client id screen,
 * then searches the captured log lines and the scene's texts for five values. A local server plays
 * the gift service and answers one code with success and the other with a refusal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/InputField.h"
#include "engine/Text.h"
#include "support/LocalHttpServer.h"
#include "unit/scene/ServicesGame.h"

namespace {

// A player's whole round of the services, with a gift service that echoes the client id and the
// nonce back: afterwards neither the log nor any label holds an id, the key or the nonce.
using ServiceSecretsTest = ServicesGame;

TEST_F(ServiceSecretsTest, NoIdKeyOrNonceReachesTheLogOrTheScreen) {
    LocalHttpServer gift;
    // The successful answer itself contains the nonce and client id, so a game that logged or
    // showed the whole response would be caught.
    const std::string echo = std::string(R"({"content_obj":[{"name":"金币","number":1}],"nonce_str":")") + kNonce +
                             R"(","c_sign":")" + kClientId + R"("})";
    gift.Post("/redeem", [&](const httplib::Request& request, httplib::Response& response) {
        if (request.body.find("REFUSED") != std::string::npos) {
            response.status = 403;
            response.set_content(R"({"message":"已领取"})", "application/json");
            return;
        }
        response.set_content(echo, "application/json");
    });
    engine::Settings::Set("gift_service_url", gift.Url("/redeem"));

    Tap("DownPanel/other_Btn");
    Tap("OtherPanel/signin_Btn");
    Info().offline_minutes = 30;
    Tap("OtherPanel/offline_Btn");
    Tap("OtherPanel/ad_Btn");
    FramesUntil([this] { return Active("StandInVideoScreen"); });
    // Waiting runs frames of zero seconds, so only this moves the video on: 3.5 s of game time
    // against its 3 s length.
    Play(kVideoSeconds + 0.5f);
    FramesUntil([this] { return Profile().ADAmount() == 4; });
    Tap("StandInVideoScreen/close_Btn");
    Tap("OtherPanel/gift_Btn");
    std::vector<std::string> shown;
    for (const char* code : {"GIFT", "REFUSED"}) {
        Object("GiftPanel/input").GetComponent<engine::InputField>()->SetText(code);
        Tap("GiftPanel/submit_Btn");
    }
    // Each read empties the messages, so they are gathered in `shown` across frames; the two
    // answers may arrive in different frames and in either order.
    FramesUntil([&] {
        for (std::string& message : Messages()) shown.push_back(std::move(message));
        return std::find(shown.begin(), shown.end(), "已领取") != shown.end() &&
               std::find(shown.begin(), shown.end(), "金币+1") != shown.end();
    });
    Tap("GiftPanel/back_Btn");
    Tap("OtherPanel/tool_Btn");
    Tap("GetOAID/getClientIdBtn");
    Play(1);
    // Both codes must have reached the server, or the search below would prove nothing about the
    // gift exchange.
    ASSERT_EQ(gift.Requests().size(), 2u) << "the round went through";

    const std::vector<std::string> secrets = {kClientId, kNonce, kMediaKey, std::to_string(kMediaId),
                                              std::to_string(kAdId)};
    for (const std::string& line : logged)
        for (const std::string& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    scene->ForEachObject([&](engine::GameObject& object) {
        if (const auto* text = object.GetComponent<engine::Text>()) {
            for (const std::string& secret : secrets)
                EXPECT_EQ(text->text.find(secret), std::string::npos) << object.name() << ": " << text->text;
        }
    });
    // An empty log would pass the search above without a single comparison.
    EXPECT_FALSE(logged.empty());
}

}  // namespace
