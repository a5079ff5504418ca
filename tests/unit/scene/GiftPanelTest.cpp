/*
 * Redeems gift codes against a local HTTP service and checks the request sent, the rewards
 * credited, the messages shown and the lines logged. A test first sets the service's answer, then
 * types a code and taps submit, and runs frames until the log shows that the answer was handled.
 * The second half shortens the game's wait and follows the journal of codes in flight: answers
 * that come too late, restarts from disk and renames that fail at a chosen moment. There the
 * service remembers whether it granted a code, so a test can tell a question about a code from a
 * second redemption.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <ctime>
#include <future>
#include <limits>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/FileSteps.h"
#include "engine/HttpTransfer.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "engine/TextExcerpt.h"
#include "game/config/SaveFile.h"
#include "game/panel/panel2/GiftPanel.h"
#include "game/tool/GiftJournal.h"
#include "support/LocalHttpServer.h"
#include "unit/scene/ServicesGame.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kPath = "/api/v1.0/cdk/game/submit-simple";
constexpr const char* kGoldAndDiamonds =
    R"({"activity_id":"a1","content":"gift","content_obj":[{"name":"金币","number":100},{"name":"钻石","number":50}],)"
    R"("nonce_str":"n0nc3","sign":"x","timestamp":1766400000,"success":true,"error":0,"c_sign":"c1ient0id0for0test",)"
    R"("custom":{"custom":["kept by the service"]}})";

// The gift panel against a local gift service on plain HTTP.
class GiftPanelTest : public ServicesGame {
protected:
    void SetUp() override {
        ServicesGame::SetUp();
        // The address is in place before the panel is opened, so its requests go to the local
        // server.
        engine::Settings::Set("gift_service_url", server.Url(kPath));
        Tap("DownPanel/other_Btn");
        Tap("OtherPanel/gift_Btn");
        // Drops whatever the start and the taps have shown, so tests compare only their own
        // messages.
        Messages();
    }

    // The service answers every redemption with this status and body.
    void Answer(int status, std::string body) {
        // Status and body are captured by value because the handler runs later, on the server's
        // side, when the arguments of Answer are gone. A later call for the same path replaces the
        // answer, which the looping tests rely on.
        server.Post(kPath, [status, body](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
    }

    engine::InputField& Input() { return *Object("GiftPanel/input").GetComponent<engine::InputField>(); }

    // Types the code, taps redeem and runs frames until the service's answer has been handled
    // (its first log line and the rest of its handling come in one frame).
    void Redeem(const std::string& code) {
        // Taken before the tap, so that lines logged by an earlier redemption cannot end the wait.
        const size_t seen = logged.size();
        Input().SetText(code);
        Tap("GiftPanel/submit_Btn");
        FramesUntil([&] { return HandledSince(seen); });
    }
    // Matches lines that begin with the prefix, which covers failures too, as they read "API
    // request failed: ". The log must not have shrunk below seen, or the start of the search would
    // lie past its end.
    bool HandledSince(size_t seen) const {
        return std::any_of(logged.begin() + static_cast<std::ptrdiff_t>(seen), logged.end(),
                           [](const std::string& line) { return line.rfind("API request", 0) == 0; });
    }

    // Needs at least one received request. The ordered type keeps the fields as they were sent,
    // which the check of their order depends on.
    nlohmann::ordered_json LastBody() { return nlohmann::ordered_json::parse(server.Requests().back().body); }

    LocalHttpServer server;
};

TEST_F(GiftPanelTest, ASignedCompactRequestCreditsGoldThenDiamonds) {
    Answer(200, kGoldAndDiamonds);
    Redeem("SPRING2026");
    EXPECT_THAT(Messages(), ElementsAre("金币+100", "钻石+50"));
    EXPECT_EQ(Profile().Gold(), 100);
    EXPECT_EQ(Profile().Diamond(), 50);
    EXPECT_EQ(TextOf("UpPanel/gold_Txt"), "金币:100");

    const LocalHttpServer::Received request = server.Requests().back();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, kPath);
    EXPECT_EQ(request.headers.find("Content-Type")->second, "application/json");
    const nlohmann::ordered_json body = LastBody();
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("client_id", "gift_code", "character_id", "nonce_str", "timestamp", "sign"));
    // Writing the parsed body out again gives no spaces and the same field order, so equality
    // proves both about the sent text.
    EXPECT_EQ(request.body, body.dump()) << "compact, in that order";
    EXPECT_EQ(body["client_id"], kClientId);
    EXPECT_EQ(body["gift_code"], "SPRING2026");
    EXPECT_EQ(body["character_id"], Profile().ID().value());
    EXPECT_EQ(body["nonce_str"], kNonce);
    ASSERT_TRUE(body["timestamp"].is_number_integer());
    const auto timestamp = body["timestamp"].get<int32_t>();
    EXPECT_NEAR(timestamp, std::time(nullptr), 60);
    // The signature is worked out again from the timestamp in the body, so a request signed with
    // one time and sent with another would fail.
    EXPECT_EQ(body["sign"], GiftPanel::GetSign(timestamp, kNonce, kClientId));
}

// Known answers, computed apart from the game: SHA-1 of "1766400000" + "a7B3c" + the client id.
TEST_F(GiftPanelTest, TheSignatureIsTheHexSha1OfTimestampNonceAndClientId) {
    EXPECT_EQ(GiftPanel::GetSign(1766400000, "a7B3c", "k3v9q2m7x5t1w8r4z6"),
              "865776955f41f9a5c3ec770d2e64acc5d2952443");
    // GetSign takes a signed number, so the result for a timestamp below zero is pinned down as
    // well.
    EXPECT_EQ(GiftPanel::GetSign(-5, "n0nce", "client"), "34caf2abdcebbe34970b64de1e49d96a4654aa51");
}

TEST_F(GiftPanelTest, ACodeIsSentAsTypedAndCannotChangeTheBodysShape) {
    Answer(200, R"({"content_obj":[]})");
    // Put into the body unescaped, the first code would break the JSON, and the second would leave
    // gift_code empty and add a sign field of its own. The third shows that spaces do not count as
    // an empty code, the fourth that line breaks and Chinese text arrive unchanged.
    for (const std::string code : {R"(a"b\c)", R"(","sign":"forged)", "   ", "灵石\n礼包"}) {
        SCOPED_TRACE(code);
        Redeem(code);
        const nlohmann::ordered_json body = LastBody();
        EXPECT_EQ(body.size(), 6u);
        EXPECT_EQ(body["gift_code"], code);
        // A SHA-1 digest has 20 bytes, hence 40 hex digits.
        EXPECT_EQ(body["sign"].get<std::string>().size(), 40u);
    }
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(Profile().Gold(), 0);
}

TEST_F(GiftPanelTest, AnEmptyCodeAsksNothing) {
    // The service would grant the code, so a request sent by mistake would show up in the balances
    // and messages as well.
    Answer(200, kGoldAndDiamonds);
    Tap("GiftPanel/submit_Btn");
    // Half a second of frames gives a wrongly sent request time to arrive before the list is
    // checked.
    Play(0.5f);
    EXPECT_THAT(Messages(), ElementsAre(GiftPanel::EMPTY_INPUT_MSG));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(GiftPanelTest, ARefusalShowsTheServicesMessageAndCreditsNothing) {
    Answer(400, R"({"error":40012,"message":"礼包码已被使用","info":{"dev_message":"used","hint":null}})");
    Redeem("USED");
    EXPECT_THAT(Messages(), ElementsAre("礼包码已被使用"));
    EXPECT_EQ(Profile().Gold(), 0);
    EXPECT_EQ(Profile().Diamond(), 0);
}

TEST_F(GiftPanelTest, AnUnreadableAnswerShowsAndCreditsNothing) {
    // These fail at different depths: text that is no JSON, JSON that is no object, a reward whose
    // number is a string, error answers with no JSON, and an error whose message is not text.
    const struct {
        int status;
        const char* body;
    } answers[] = {
        {200, "not json"},
        {200, "[1,2]"},
        {200, R"({"content_obj":[{"name":"金币","number":"100"}]})"},
        {500, ""},
        {502, "<html>bad gateway</html>"},
        {404, R"({"message":42})"},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.body);
        Answer(answer.status, answer.body);
        const size_t seen = logged.size();
        Redeem("CODE");
        EXPECT_THAT(std::vector<std::string>(logged.begin() + static_cast<std::ptrdiff_t>(seen), logged.end()),
                    testing::Contains(HasSubstr("API request failed: ")));
    }
    // Messages are not drained inside the loop, so this one check covers all the answers.
    EXPECT_THAT(Messages(), IsEmpty());
    EXPECT_EQ(Profile().Gold(), 0);
    EXPECT_EQ(Profile().Diamond(), 0);
}

TEST_F(GiftPanelTest, AnUnknownRewardStopsAfterTheRewardsBeforeIt) {
    Answer(200,
           R"({"content_obj":[{"name":"金币","number":100},{"name":"灵石","number":5},{"name":"钻石","number":50}]})");
    // Rewards are credited in the order listed. The gold before the unknown name stays credited,
    // and the diamonds after it are not reached.
    Redeem("MIXED");
    EXPECT_THAT(Messages(), ElementsAre("金币+100"));
    EXPECT_EQ(Profile().Gold(), 100);
    EXPECT_EQ(Profile().Diamond(), 0);
    EXPECT_THAT(logged, testing::Contains("routine failed: " + GiftPanel::UNKNOWN_REWARD_ERROR));
}

TEST_F(GiftPanelTest, ANegativeRewardOrOnePastTheBalancesRangeStopsTheCreditingAndARewardOfNothingGoesOn) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    // The balances are 64-bit and the edge is tested from both sides: kMost - 10 plus 10 just
    // fits, plus 11 is refused. For gold, kMost - 2147483646 plus 2147483647 is one too many. A
    // refused reward leaves the balance as it was, while a reward of 0 shows no message and lets
    // the next one through.
    const struct {
        const char* name;
        int64_t gold, diamond;  // the balances before
        const char* rewards;
        int64_t goldAfter, diamondAfter;
        std::vector<std::string> messages;
        const char* refused;  // the reward named in the log, or null when all are credited
    } cases[] = {
        {"negative gold",
         0,
         0,
         R"([{"name":"金币","number":100},{"name":"金币","number":-1000000},{"name":"钻石","number":50}])",
         100,
         0,
         {"金币+100"},
         "金币+-1000000"},
        {"no gold, then diamonds",
         4,
         7,
         R"([{"name":"金币","number":0},{"name":"钻石","number":3}])",
         4,
         10,
         {"钻石+3"},
         nullptr},
        {"most negative", 9, 0, R"([{"name":"钻石","number":-2147483648}])", 9, 0, {}, "钻石+-2147483648"},
        {"diamonds just fit", 0, kMost - 10, R"([{"name":"钻石","number":10}])", 0, kMost, {"钻石+10"}, nullptr},
        {"diamonds one past", 0, kMost - 10, R"([{"name":"钻石","number":11}])", 0, kMost - 10, {}, "钻石+11"},
        {"gold past",
         kMost - 2147483646,
         0,
         R"([{"name":"金币","number":2147483647}])",
         kMost - 2147483646,
         0,
         {},
         "金币+2147483647"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Profile().GetUserInfo().gold = c.gold;
        Profile().GetUserInfo().diamond = c.diamond;
        Answer(200, std::string(R"({"content_obj":)") + c.rewards + "}");
        // A refusal logged by an earlier case would otherwise make a later case without one fail.
        logged.clear();
        Redeem("HOSTILE");
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Profile().Gold(), c.goldAfter);
        EXPECT_EQ(Profile().Diamond(), c.diamondAfter);
        // Appending a null pointer to a string is undefined, so the cases without a refusal add an
        // empty text. The matcher is not used for them.
        const auto refusal =
            testing::Contains("routine failed: " + GiftPanel::REFUSED_REWARD_ERROR + (c.refused ? c.refused : ""));
        if (c.refused) {
            EXPECT_THAT(logged, refusal);
        } else {
            EXPECT_THAT(logged, testing::Not(testing::Contains(HasSubstr("routine failed"))));
        }
    }
}

TEST_F(GiftPanelTest, AnAnswerIsLoggedOnceAsAShortPrintableExcerpt) {
    const std::string filler(300'000, 'x');
    // The escapes stand in raw literals, so the service sends them as JSON escapes and they become
    // control characters when the game parses the body. The last answer holds raw bytes and is no
    // JSON at all.
    const struct {
        const char* name;
        int status;
        std::string body;
        int64_t gold;
    } answers[] = {
        {"long success", 200, R"({"content_obj":[{"name":"金币","number":100}],"content":")" + filler + R"(\u0001\n"})",
         100},
        {"long refusal", 400, std::string(R"({"message":"礼包码)") + R"(\u001b[2J)" + filler + R"("})", 0},
        {"raw bytes", 200, "\x01\x02\xff\xfe" + filler, 0},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        Answer(answer.status, answer.body);
        Profile().GetUserInfo().gold = 0;
        logged.clear();
        Redeem("LONG");
        EXPECT_EQ(Profile().Gold(), answer.gold);
        EXPECT_FALSE(logged.empty());
        size_t quoted = 0;
        for (const std::string& line : logged) {
            EXPECT_LT(line.size(), 1000u) << line.substr(0, 100);
            // The cast is needed where char is signed: the bytes of Chinese text would be negative
            // there and count as control characters.
            EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x20;
            })) << line.substr(0, 100);
            // A run of eight x can only come from the filler, so this counts the lines that quote
            // the answer.
            if (line.find("xxxxxxxx") != std::string::npos) ++quoted;
        }
        EXPECT_LE(quoted, 2u) << "the answer once, and a refusal's message once";
        const std::vector<std::string> shown = Messages();
        if (answer.status >= 400) {
            ASSERT_EQ(shown.size(), 1u);
            // The escape character is dropped and the rest of its sequence stays. Three Chinese
            // characters and "[2J" make 6, so kMostShown - 6 of the filler follow before the
            // ellipsis. The limit counts characters, not bytes.
            EXPECT_EQ(shown.front(), "礼包码[2J" + std::string(engine::TextExcerpt::kMostShown - 6, 'x') + "…")
                << "the refusal is shown as its first printable characters";
        } else {
            EXPECT_EQ(shown.size(), answer.gold > 0 ? 1u : 0u);
        }
    }
}

TEST_F(GiftPanelTest, AnAnswerLongerThanItsLimitIsAFailedTransfer) {
    // The filler alone fills the limit and the JSON around it goes past it. The reward stands at
    // the very front, so crediting from a truncated body would show.
    Answer(200, std::string(R"({"content_obj":[{"name":"钻石","number":100}],"content":")") +
                    std::string(engine::HttpTransfer::kMostBodyBytes, 'x') + "\"}");
    Redeem("HUGE");
    EXPECT_EQ(Profile().Diamond(), 0);
    EXPECT_THAT(logged, testing::Contains(HasSubstr("API request failed: the response body is longer than 1 MiB")));
}

TEST_F(GiftPanelTest, AServiceWhoseCertificateIsNotTrustedGetsNoCode) {
    LocalHttpServer untrusted(LocalHttpServer::Scheme::HttpsSelfSigned);
    // This handler would grant the code, so gold could appear only if the game had gone through
    // with the connection.
    untrusted.Post(kPath, [](const httplib::Request&, httplib::Response& response) {
        response.set_content(kGoldAndDiamonds, "application/json");
    });
    // The panel is already open with the plain server's address, so the new one is set on the
    // component itself.
    Object("GiftPanel").GetComponent<GiftPanel>()->apiUrl = untrusted.Url(kPath);
    Redeem("CODE");
    EXPECT_THAT(logged, testing::Contains(HasSubstr("API request failed: ")));
    EXPECT_THAT(untrusted.Requests(), IsEmpty());
    EXPECT_EQ(Profile().Gold(), 0);
}

TEST_F(GiftPanelTest, ARedemptionUnderWayIsCreditedAfterThePlayerLeavesThePanel) {
    std::promise<void> release;
    // The handler keeps its own copy of the future, which a plain future does not allow.
    std::shared_future<void> released = release.get_future().share();
    server.Post(kPath, [released](const httplib::Request&, httplib::Response& response) {
        released.wait();
        response.set_content(kGoldAndDiamonds, "application/json");
    });
    Input().SetText("LATE");
    Tap("GiftPanel/submit_Btn");
    // Leaving the panel before the request has arrived would test something else, so the wait
    // comes first.
    FramesUntil([&] { return server.Requests().size() == 1; });
    Tap("GiftPanel/back_Btn");
    EXPECT_TRUE(Active("OtherPanel"));
    EXPECT_FALSE(Active("GiftPanel"));
    // The answer is let go only after the panel is hidden, so the crediting has to happen without
    // it.
    release.set_value();
    // Diamonds are credited after gold, so once they are there the gold can be checked without
    // further waiting.
    FramesUntil([&] { return Profile().Diamond() == 50; });
    EXPECT_EQ(Profile().Gold(), 100);
}

// While the service has not answered, the submit button says so; it reads as built again once the
// answer is handled, and tapping it meanwhile still sends.
TEST_F(GiftPanelTest, TheSubmitButtonReadsBusyWhileItsRequestIsInFlight) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    server.Post(kPath, [released](const httplib::Request&, httplib::Response& response) {
        released.wait();
        response.set_content(kGoldAndDiamonds, "application/json");
    });
    EXPECT_EQ(TextOf("GiftPanel/submit_Btn"), "兑换");
    Input().SetText("SLOW");
    Tap("GiftPanel/submit_Btn");
    FramesUntil([&] { return server.Requests().size() == 1; });
    // The request may reach the service before any frame has run; the look follows on the next.
    scene->Tick(1.0f / 60);
    EXPECT_EQ(TextOf("GiftPanel/submit_Btn"), "兑换中…");
    release.set_value();
    FramesUntil([&] { return Profile().Diamond() == 50; });
    // The caption may change a frame after the crediting, so one more frame runs before it is
    // read.
    scene->Tick(1.0f / 60);
    EXPECT_EQ(TextOf("GiftPanel/submit_Btn"), "兑换");
}

TEST_F(GiftPanelTest, ShowingThePanelClearsTheCode) {
    Input().SetText("HALF");
    Tap("GiftPanel/back_Btn");
    Tap("OtherPanel/gift_Btn");
    // The code was typed but not sent, so it is showing the panel again that empties the field,
    // not a redemption.
    EXPECT_EQ(Input().text(), "");
}

}  // namespace

namespace {

constexpr const char* kStatusPath = "/api/v1.0/cdk/game/status-simple";
constexpr const char* kNotRedeemed = R"({"error":40402,"message":"未兑换","info":{"dev_message":"none","hint":null}})";
constexpr const char* kSpent =
    R"({"error":40012,"message":"你已经领取过这个兑换码","info":{"dev_message":"used","hint":null}})";

// The gift panel with a journal of codes in flight: a service that answers too late, and a game
// that dies between the answer and its save.
class GiftJournalTest : public GiftPanelTest {
protected:
    void SetUp() override {
        // The journal's state and the one-second wait must be in place before the base set-up
        // starts the game.
        GiftJournal::Reset();
        engine::Settings::Set("gift_wait_seconds", 1);
        GiftPanelTest::SetUp();
    }
    void TearDown() override {
        // Takes out a replaced disk even when a test ended early, since it is a local object of
        // that test. The setting goes back to the normal wait because it would otherwise carry
        // over to other tests.
        engine::FileSteps::Use(nullptr);
        engine::Settings::Set("gift_wait_seconds", GiftPanel::TRANSFER_TIMEOUT.count());
        GiftPanelTest::TearDown();
        GiftJournal::Reset();
    }

    // The service grants the code with 100 gold and 50 diamonds, after `stall` (past the game's
    // wait when given); every later redemption of it is refused as spent, and asking about it
    // says it was granted.
    void GrantOnce(std::chrono::milliseconds stall = std::chrono::milliseconds(0)) {
        // Both handlers share this flag and outlive the call, hence the shared pointer; it is
        // atomic because the server may handle requests on several threads. Each call of GrantOnce
        // starts with a fresh flag, so the same code can be granted again.
        auto granted = std::make_shared<std::atomic<bool>>(false);
        server.Post(kPath, [this, stall, granted](const httplib::Request&, httplib::Response& response) {
            // The exchange returns the earlier value, so exactly one request finds false, even if
            // two arrive together. The flag is set before the stall, so the status path already
            // reports the grant while the first answer is held back.
            if (granted->exchange(true)) {
                response.status = 400;
                response.set_content(kSpent, "application/json");
                return;
            }
            server.Hold(stall);
            response.set_content(kGoldAndDiamonds, "application/json");
        });
        server.Post(kStatusPath, [granted](const httplib::Request&, httplib::Response& response) {
            if (*granted) {
                response.set_content(kGoldAndDiamonds, "application/json");
            } else {
                response.status = 404;
                response.set_content(kNotRedeemed, "application/json");
            }
        });
    }

    size_t RequestsTo(const std::string& path) {
        const auto requests = server.Requests();
        return static_cast<size_t>(
            std::count_if(requests.begin(), requests.end(), [&](const auto& r) { return r.path == path; }));
    }

    std::string Journal() {
        std::ifstream in(GiftJournal::Path());
        // If there is no file the stream yields nothing and the result is empty, so a check that a
        // code is absent also passes without a journal.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Starts the game again from what the disk holds, and runs frames until the start's questions
    // about the journal have been answered.
    void RestartAndSettle() {
        // Forgets the journal held in memory, so that the restarted game has to read it from disk.
        GiftJournal::Reset();
        const size_t seen = logged.size();
        Restart();
        const size_t asked = RequestsTo(kStatusPath);
        // No redemption in flight is the main condition. The second one covers a question that
        // reached the service after the count was taken: it has to leave a line in the log before
        // the wait ends.
        FramesUntil([&] { return GiftPanel::RedemptionsInFlight() == 0 && HandledOrQuiet(seen, asked); });
    }
    // True if the number of status questions has not changed since asked was counted, or if
    // something was logged after seen.
    bool HandledOrQuiet(size_t seen, size_t asked) { return RequestsTo(kStatusPath) == asked || logged.size() > seen; }
};

TEST_F(GiftJournalTest, ACodeGrantedAfterTheGameStoppedWaitingIsCreditedOnceAtItsNextSubmit) {
    // The game waits 1 second, so an answer held for 2.5 seconds comes too late although the
    // service has granted the code.
    GrantOnce(std::chrono::milliseconds(2500));
    Redeem("LATE");
    EXPECT_EQ(Profile().Gold(), 0) << "the game stopped waiting";
    EXPECT_THAT(Journal(), HasSubstr("\"LATE\"")) << "the code stays in the journal";
    FramesUntil([&] { return RequestsTo(kPath) == 1 && Journal().find("LATE") != std::string::npos; });
    // About 1 second of waiting and these 1.6 seconds add up to more than the 2.5 seconds of the
    // stall.
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));  // the service grants it meanwhile
    Messages();

    Redeem("LATE");
    EXPECT_EQ(Profile().Gold(), 100);
    EXPECT_EQ(Profile().Diamond(), 50);
    EXPECT_THAT(Messages(), ElementsAre("金币+100", "钻石+50"));
    EXPECT_EQ(RequestsTo(kPath), 1u) << "asked about, not redeemed again";
    EXPECT_EQ(RequestsTo(kStatusPath), 1u);
    EXPECT_THAT(Journal(), testing::Not(HasSubstr("LATE")));
    EXPECT_EQ(SaveFile::Load(SavePath())->gold, 100) << "saved at once";

    // The code has left the journal by now, so this goes out as an ordinary redemption and the
    // service refuses it as spent.
    Redeem("LATE");
    EXPECT_THAT(Messages(), ElementsAre("你已经领取过这个兑换码")) << "a plain repeat is refused as before";
    EXPECT_EQ(Profile().Gold(), 100);
    EXPECT_EQ(RequestsTo(kStatusPath), 1u) << "a settled code is not asked about";
}

TEST_F(GiftJournalTest, ACodeTheServiceNeverRedeemedIsSentAgain) {
    // Holds the request past the game's wait without granting anything, so the game cannot know
    // what became of the code.
    server.Post(kPath,
                [this](const httplib::Request&, httplib::Response&) { server.Hold(std::chrono::milliseconds(1500)); });
    Redeem("LOST");
    EXPECT_THAT(Journal(), HasSubstr("\"LOST\""));
    // Replaces the handlers with ones that have granted nothing yet. The status question is
    // answered with 404, and the code is then redeemed a second time, now with success.
    GrantOnce();
    Redeem("LOST");
    EXPECT_EQ(RequestsTo(kStatusPath), 1u);
    EXPECT_EQ(RequestsTo(kPath), 2u) << "never redeemed, so redeemed now";
    EXPECT_EQ(Profile().Gold(), 100);
    EXPECT_THAT(Journal(), testing::Not(HasSubstr("LOST")));
}

TEST_F(GiftJournalTest, TheNextStartAsksAboutACodeWhoseAnswerWasLost) {
    GrantOnce(std::chrono::milliseconds(1500));
    Redeem("LATE");
    // Writes the profile without the reward, so the gold found after the restart must come from
    // the question about the code.
    Profile().Save();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    RestartAndSettle();
    EXPECT_EQ(Profile().Gold(), 100);
    EXPECT_EQ(Profile().Diamond(), 50);
    EXPECT_EQ(SaveFile::Load(SavePath())->gold, 100);
    EXPECT_EQ(RequestsTo(kPath), 1u);
    EXPECT_THAT(Journal(), testing::Not(HasSubstr("LATE")));
    // With the code struck off and the credit saved, another start must change nothing.
    RestartAndSettle();
    EXPECT_EQ(Profile().Gold(), 100) << "credited once";
}

// A disk that dies at one rename, as a game killed at that moment leaves it.
class DiesAtRename : public engine::FileSteps {
public:
    // Counting starts at 1: with nth 3 the first two renames to that name go through and the third
    // fails.
    DiesAtRename(std::string name, int nth) : name_(std::move(name)), left_(nth) {}
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        // The name is tested first, so renames of other files do not use up the count. After the
        // failure the count goes below zero, and later renames work again.
        if (to.filename() == name_ && --left_ == 0) {
            // Reports the failure as the system call does, with -1 and the reason in errno.
            errno = EIO;
            return -1;
        }
        return FileSteps::Rename(from, to);
    }

private:
    std::string name_;
    int left_;
};

// The game dies after the service's answer: before the save holding the credit is in place, or
// after it and before the journal strikes the code off. The next start credits it exactly once.
TEST_F(GiftJournalTest, AGameKilledBetweenTheAnswerAndItsSavesCreditsTheCodeOnceAtItsNextStart) {
    // In the first case the save never gets its place, so the journal still lists the code and the
    // next start asks once. In the second the save already holds the 100 gold and the journal's
    // third rename fails: the next start sends no question, credits nothing more and strikes the
    // code off.
    const struct {
        const char* name;
        const char* file;
        int nth;       // which rename of that file fails
        size_t asked;  // status questions the next start sends
    } kills[] = {
        {"before the save holds the credit", "one.txt", 1, 1},
        {"after the save, before the journal's last word", "gift-journal.json", 3, 0},
    };
    for (const auto& kill : kills) {
        SCOPED_TRACE(kill.name);
        // Each pass needs a fresh journal file, and a saved profile with empty balances, so that
        // gold found after the restart belongs to this pass.
        std::filesystem::remove(GiftJournal::Path());
        Profile().GetUserInfo().gold = 0;
        Profile().GetUserInfo().diamond = 0;
        Profile().Save();
        // The server keeps its requests from pass to pass, so the questions are counted as a
        // difference.
        const size_t askedBefore = RequestsTo(kStatusPath);
        GrantOnce();
        DiesAtRename disk(kill.file, kill.nth);
        engine::FileSteps::Use(&disk);
        Redeem("KILLED");
        // The disk works again before the restart, as it would for a newly started game, and the
        // pointer is gone before the local object is.
        engine::FileSteps::Use(nullptr);
        ASSERT_EQ(Profile().Gold(), 100) << "credited in memory before the death";
        RestartAndSettle();
        EXPECT_EQ(RequestsTo(kStatusPath) - askedBefore, kill.asked);
        EXPECT_EQ(Profile().Gold(), 100);
        EXPECT_EQ(Profile().Diamond(), 50);
        EXPECT_EQ(SaveFile::Load(SavePath())->gold, 100);
        EXPECT_THAT(Journal(), testing::Not(HasSubstr("KILLED")));
        // The restart leaves the gift panel closed, and the next pass types its code there. Its
        // opening messages are dropped too.
        Tap("DownPanel/other_Btn");
        Tap("OtherPanel/gift_Btn");
        Messages();
    }
}

}  // namespace
