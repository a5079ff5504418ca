/*
 * Sends signed requests over HTTP to the in-process gift service and reads the answers with the
 * game's own GiftResponseReader, so the wire format is checked from both ends. Codes are put into
 * the store directly, a body is posted to the redeem or the status path, and the reply is compared
 * with a reward list or the matching GiftRefusal entry. Tests and server share one store, so a
 * test can also read there what a request left behind. The whole suite runs once for each kind of
 * database.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <regex>

#include "engine/DateTime.h"
#include "game/panel/panel2/GiftResponseReader.h"
#include "service/GiftCode.h"
#include "unit/service/GiftServiceFixture.h"

namespace {

using Kind = GiftDatabase::Kind;
using GiftServerTest = GiftServiceFixture;

TEST_P(GiftServerTest, TheGameReadsTheRewardsOfARedemptionAndTheRefusalOfItsRepeat) {
    // Mint gives a code one use by default, so the repeat below meets a code that is both used up
    // and already redeemed by this character. The answer must be the second of the two.
    const std::string code = Mint(1, "金币:100,钻石:50").front();
    const std::string body = Body(code, "hero-1");
    const Reply granted = Post(body);
    ASSERT_EQ(granted.status, 200) << granted.body;
    const auto success = GiftResponseReader::ReadSuccess(granted.body);
    // A failed ASSERT leaves the test here, before the lines below would dereference an empty
    // optional.
    ASSERT_TRUE(success);
    ASSERT_EQ(success->content_obj.size(), 2u);
    EXPECT_EQ(success->content_obj[0].ToString(), "金币+100");
    EXPECT_EQ(success->content_obj[1].ToString(), "钻石+50");

    const Reply repeated = Post(body);
    EXPECT_EQ(repeated.status, 409);
    const auto refusal = GiftResponseReader::ReadError(repeated.body);
    ASSERT_TRUE(refusal && refusal->message);
    EXPECT_EQ(*refusal->message, GiftRefusal::Of(GiftRefusal::Kind::AlreadyRedeemed).message);
}

TEST_P(GiftServerTest, EveryFaultyRequestIsRefusedWithItsOwnErrorAndCreditsNothing) {
    const std::string code = Mint(1, "金币:100").front();
    std::string wrongCheck = GiftCode::Read(code).value();
    // Changes the last symbol whatever it was: '0' becomes '1' and anything else becomes '0'. The
    // rest of the code stays as minted, so only the check can fail.
    wrongCheck.back() = wrongCheck.back() == '0' ? '1' : '0';
    const std::string revoked = Mint(1, "金币:1").front();
    std::ostringstream ignored;
    GiftOperator(*store).Revoke(revoked, ignored);
    const std::string signedBody = Body(code, "hero");
    // No hex digit is an x, so the changed signature cannot match by chance. The rest of the body,
    // its length included, stays as it was.
    const std::string forged = std::regex_replace(signedBody, std::regex("\"sign\":\"[0-9a-f]"), "\"sign\":\"x");
    using K = GiftRefusal::Kind;
    // Body signs with whatever client and nonce it is given, so those two cases carry a signature
    // that fits their own values but not the configured client. The NUL cases build their strings
    // with an explicit length or count, since a plain literal would end at the NUL. The oversized
    // body is a valid one behind spaces, which JSON allows, so its size is what must get it
    // refused.
    const struct {
        const char* what;
        std::string body;
        K refusal;
    } cases[] = {
        {"a forged signature", forged, K::BadSignature},
        {"an unknown client", Body(code, "hero", 0, "0therclient0000001"), K::BadSignature},
        {"a wrong nonce", Body(code, "hero", 0, CLIENT_ID, "Q9x2K"), K::BadSignature},
        {"a stale timestamp", Body(code, "hero", -360), K::StaleTimestamp},
        {"a future timestamp", Body(code, "hero", 360), K::StaleTimestamp},
        {"a wrong check symbol", Body(wrongCheck, "hero"), K::UnknownCode},
        {"an unknown code", Body(GiftCode::Mint(""), "hero"), K::UnknownCode},
        {"a revoked code", Body(revoked, "hero"), K::Revoked},
        {"not JSON", "{\"client_id\":", K::Malformed},
        {"a list", "[1,2]", K::Malformed},
        {"a member missing", std::regex_replace(signedBody, std::regex(",\"character_id\":\"hero\""), ""),
         K::Malformed},
        {"a member more", signedBody.substr(0, signedBody.size() - 1) + ",\"extra\":1}", K::Malformed},
        {"a timestamp as text",
         std::regex_replace(signedBody, std::regex("\"timestamp\":(\\d+)"), "\"timestamp\":\"$1\""), K::Malformed},
        {"an empty character", Body(code, ""), K::Malformed},
        {"a character id over its bound", Body(code, std::string(GiftRedeemer::MAX_CHARACTER_ID_BYTES + 1, 'h')),
         K::Malformed},
        {"a character id of 3 KB", Body(code, std::string(3000, 'h')), K::Malformed},
        {"a NUL in the character id", Body(code, std::string("abc\0def", 7)), K::Malformed},
        {"a control character in the character id", Body(code, "hero\x1b[2J"), K::Malformed},
        {"a code over its bound", Body(code + std::string(GiftRedeemer::MAX_TYPED_CODE_BYTES, '-'), "hero"),
         K::Malformed},
        {"a NUL in the code", Body(code + std::string(1, '\0'), "hero"), K::Malformed},
        {"a body too large", std::string(settings.maxBodyBytes + 1, ' ') + signedBody, K::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply reply = Post(c.body);
        const GiftRefusal::Entry& entry = GiftRefusal::Of(c.refusal);
        EXPECT_EQ(reply.status, entry.status);
        const auto refusal = GiftResponseReader::ReadError(reply.body);
        ASSERT_TRUE(refusal && refusal->message) << reply.body;
        // The status alone does not tell the refusals apart: UnknownCode and NotRedeemed, for one
        // pair, are both answered with 404.
        EXPECT_EQ(refusal->error, entry.error);
        EXPECT_EQ(*refusal->message, entry.message);
    }
    // This has to come before the closing post, which adds the first redemption.
    EXPECT_TRUE(store->Redemptions().empty());
    // The code itself was never spent by any of them.
    EXPECT_EQ(Post(signedBody).status, 200);
}

TEST_P(GiftServerTest, ACharacterIdAtItsBoundAndACodeAsPastedAreTakenAndKeptExactly) {
    // Two uses, one for each of the requests below.
    const std::string code = Mint(1, "金币:1", 2).front();
    const std::string longest(GiftRedeemer::MAX_CHARACTER_ID_BYTES, 'h');
    EXPECT_EQ(Post(Body(code, longest)).status, 200);
    // The tab and the line end must be dropped before the code is looked up, or this would be
    // refused as a code that does not read as one.
    EXPECT_EQ(Post(Body("\t" + code + "\r\n", "hero")).status, 200);
    std::vector<std::string> characters;
    for (const RedemptionRecord& redemption : store->Redemptions()) characters.push_back(redemption.characterId);
    // Sorting keeps the test free of the order in which Redemptions returns its rows. "hero" comes
    // first, because 'e' sorts before the 'h' in the second place of the longest id.
    std::sort(characters.begin(), characters.end());
    EXPECT_EQ(characters, (std::vector<std::string>{"hero", longest}));
}

TEST_P(GiftServerTest, AStatusRequestTellsWhetherTheCharacterRedeemedTheCodeAndNeverRedeems) {
    // With two uses, one is left after hero-1. The status case for hero-2 therefore asks about a
    // code that could still be redeemed, and the redemption by hero-2 at the end can succeed.
    const std::string redeemed = Mint(1, "金币:100,钻石:50", 2).front();
    const std::string untouched = Mint(1, "金币:7").front();
    ASSERT_EQ(Post(Body(redeemed, "hero-1")).status, 200);
    std::string wrongCheck = GiftCode::Read(untouched).value();
    wrongCheck.back() = wrongCheck.back() == '0' ? '1' : '0';
    std::string typedLoosely = redeemed;
    std::transform(typedLoosely.begin(), typedLoosely.end(), typedLoosely.begin(), ::tolower);
    const std::string signedBody = Body(untouched, "hero-1");
    const std::string forged = std::regex_replace(signedBody, std::regex("\"sign\":\"[0-9a-f]"), "\"sign\":\"x");
    using K = GiftRefusal::Kind;
    const std::vector<std::string> granted = {"金币+100", "钻石+50"};
    // A wrong check symbol is answered with NotRedeemed here, but with UnknownCode on the redeem
    // path. Faults of signature, timestamp and body get the same refusals on both paths.
    const struct {
        const char* what;
        std::string body;
        std::optional<K> refusal;  // nothing: the success record with `granted`
    } cases[] = {
        {"the code it redeemed", Body(redeemed, "hero-1"), std::nullopt},
        {"the same code typed loosely", Body(" " + typedLoosely + " ", "hero-1"), std::nullopt},
        {"a code another character redeemed", Body(redeemed, "hero-2"), K::NotRedeemed},
        {"a code nobody redeemed", signedBody, K::NotRedeemed},
        {"a code that does not read as one", Body(wrongCheck, "hero-1"), K::NotRedeemed},
        {"a forged signature", forged, K::BadSignature},
        {"a stale timestamp", Body(redeemed, "hero-1", -360), K::StaleTimestamp},
        {"not JSON", "{\"client_id\":", K::Malformed},
        {"an empty character", Body(redeemed, ""), K::Malformed},
        {"a body too large", std::string(settings.maxBodyBytes + 1, ' ') + signedBody, K::TooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Reply reply = Status(c.body);
        if (!c.refusal) {
            EXPECT_EQ(reply.status, 200) << reply.body;
            const auto success = GiftResponseReader::ReadSuccess(reply.body);
            ASSERT_TRUE(success) << reply.body;
            std::vector<std::string> rewards;
            for (const auto& reward : success->content_obj) rewards.push_back(reward.ToString());
            EXPECT_EQ(rewards, granted);
            // What follows reads the reply as a refusal, which a success is not.
            continue;
        }
        const GiftRefusal::Entry& entry = GiftRefusal::Of(*c.refusal);
        EXPECT_EQ(reply.status, entry.status);
        const auto refusal = GiftResponseReader::ReadError(reply.body);
        ASSERT_TRUE(refusal && refusal->message) << reply.body;
        EXPECT_EQ(refusal->error, entry.error);
        EXPECT_EQ(*refusal->message, entry.message);
    }
    // The loop takes its expected texts from the same table as the service, so it would follow any
    // change of wording; this line pins the text itself.
    EXPECT_EQ(GiftRefusal::Of(K::NotRedeemed).message, "未兑换");
    // The one row is the redemption made before the loop.
    EXPECT_EQ(store->Redemptions().size(), 1u);
    // Asking spent nothing: both codes still have the uses they had, and a repeat is refused as before.
    EXPECT_EQ(Post(Body(untouched, "hero-1")).status, 200);
    EXPECT_EQ(Post(Body(redeemed, "hero-2")).status, 200);
    // Both uses are spent by now, yet the character's own earlier redemption decides the answer,
    // not the used-up code.
    EXPECT_EQ(Post(Body(redeemed, "hero-1")).status, GiftRefusal::Of(K::AlreadyRedeemed).status);
}

TEST_P(GiftServerTest, AnExpiredCodeIsRefusedAsExpired) {
    const std::string code = GiftCode::Mint("");
    // The record goes straight into the store with an expiry already one second past, so the test
    // need not wait for a code to run out.
    store->Add({GiftCodeRecord{code, {{"金币", 1}}, 1, 0, std::time(nullptr) - 1, false, std::time(nullptr) - 10}});
    const Reply reply = Post(Body(code, "hero"));
    EXPECT_EQ(reply.status, 410);
    EXPECT_EQ(GiftResponseReader::ReadError(reply.body)->message,
              std::string(GiftRefusal::Of(GiftRefusal::Kind::Expired).message));
}

TEST_P(GiftServerTest, ACodeWithAWrongCheckSymbolIsRefusedWithoutAskingTheDatabase) {
    const std::string code = GiftCode::Read(Mint(1, "金币:1").front()).value();
    std::string wrongCheck = code;
    wrongCheck.back() = wrongCheck.back() == '0' ? '1' : '0';
    // With the table renamed, a lookup of a code fails, which makes any use of it visible as a
    // 503. The name need not be restored, since each test has a database of its own.
    database->Connect()->Run("ALTER TABLE gift_codes RENAME TO gift_codes_away");
    // A 404 in spite of the renamed table shows that the check symbol was judged first, on both
    // paths.
    EXPECT_EQ(Post(Body(wrongCheck, "hero")).status, 404);
    EXPECT_EQ(Status(Body(wrongCheck, "hero")).status, 404);
    // A code that passes its check does reach the database, which now fails.
    EXPECT_EQ(Post(Body(code, "hero")).status, 503);
    EXPECT_EQ(Status(Body(code, "hero")).status, 503);
}

// SetUp skips the Postgres runs when no server is there, so a run without failures may have
// covered SQLite alone.
INSTANTIATE_TEST_SUITE_P(Databases, GiftServerTest, testing::Values(Kind::Sqlite, Kind::Postgres), DatabaseName);

}  // namespace
