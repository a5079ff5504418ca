/*
 * Checks the operator's commands, which mint, list, revoke, count and export gift codes, by the
 * text they print and by what the store then holds. Each command writes to a stream the test
 * passes in, and the printed codes are read back with GiftCode::Read to be redeemed directly on
 * the store, with no server in between. The parameterized tests run on both kinds of database. The
 * rules for parsing uses and expiry need no store and are tested on their own.
 */
#include "service/GiftOperator.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "service/GiftCode.h"
#include "support/GiftDatabase.h"

namespace {

// Passed in as the current time, so that printed dates can be compared literally. One day more,
// 86400 seconds, falls on 2026-12-24.
constexpr int64_t kNow = 1798000000;  // 2026-12-23T04:26:40Z

using Kind = GiftDatabase::Kind;

class GiftOperatorTest : public testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        // Skipping here leaves both pointers null, which does no harm because the test body is
        // then not run.
        if (GetParam() == Kind::Postgres && !GiftDatabase::HasPostgres())
            GTEST_SKIP() << "no PostgreSQL server: run through tests/with-postgres";
        database = std::make_unique<GiftDatabase>(GetParam());
        store = GiftStore::Open(database->location(), 1);
    }

    // The final line break adds no empty entry: "a\nb\n" gives two lines. A line break inside a
    // quoted CSV cell splits it too.
    std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    // Declared before the store, so it is destroyed after it and the database outlasts the store's
    // connections.
    std::unique_ptr<GiftDatabase> database;
    std::unique_ptr<GiftStore> store;
};

TEST_P(GiftOperatorTest, MintedCodesArePrintedAsHandedOutAndRedeemable) {
    std::ostringstream out;
    // In order: how many codes, the rewards, the uses of each, the expiry, the prefix, and whether
    // to print CSV.
    GiftOperator(*store).Mint({3, "金币:100,钻石:50", 2, "2027-01-31", "XMAS", false}, kNow, out);
    const auto codes = Lines(out.str());
    ASSERT_EQ(codes.size(), 3u);
    for (const std::string& code : codes) {
        EXPECT_EQ(code.substr(0, 5), "XMAS-");
        const auto stored = GiftCode::Read(code);
        ASSERT_TRUE(stored) << code;
        EXPECT_EQ(store->Redeem(*stored, "hero", kNow).outcome, GiftStore::Outcome::Redeemed);
    }
    const auto listed = store->List();
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].uses, 2);
    // The day given is the last one on which the code works, so the stored instant is the start of
    // the next day.
    EXPECT_EQ(listed[0].expiresAt, GiftOperator::ExpiryOf("2027-02-01T00:00:00Z"));
}

TEST_P(GiftOperatorTest, CsvListsEachCodeWithItsRewardsUsesAndExpiry) {
    std::ostringstream out;
    GiftOperator(*store).Mint({1, "钻石:5", std::nullopt, "", "", true}, kNow, out);
    const auto lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "code,rewards,uses,expires");
    // The code is random, so the match starts at the comma behind it. The rewards are quoted
    // because a list of several contains commas itself.
    EXPECT_NE(lines[1].find(",\"钻石:5\",unlimited,never"), std::string::npos) << lines[1];
}

TEST_P(GiftOperatorTest, BadOrdersAreRefusedAndMintNothing) {
    // Each order breaks one rule: no codes, an unknown reward, no uses, a day that does not exist,
    // a day already past, a text that is no date, a prefix that is not accepted.
    const GiftOperator::MintOrder orders[] = {
        {0, "金币:1", 1, "", "", false},           {1, "银两:1", 1, "", "", false},
        {1, "金币:1", 0, "", "", false},           {1, "金币:1", 1, "2026-02-30", "", false},
        {1, "金币:1", 1, "2020-01-01", "", false}, {1, "金币:1", 1, "tomorrow", "", false},
        {1, "金币:1", 1, "", "LOL", false},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.rewards + " " + order.expires + " " + order.prefix);
        std::ostringstream out;
        EXPECT_THROW(GiftOperator(*store).Mint(order, kNow, out), std::invalid_argument);
        // No partial output: an order is refused before anything is printed.
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_TRUE(store->List().empty());
}

TEST(GiftOperatorRulesTest, UsesAreAWholeNumberWithinSixtyThreeBits) {
    EXPECT_EQ(GiftOperator::UsesOf("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(GiftOperator::UsesOf("5"), 5);
    // The first is one more than the largest value and must not wrap or be clamped. "5x" and " 5"
    // are texts that the C number parsers would accept in part or after skipping the space.
    for (const char* text : {"9223372036854775808", "99999999999999999999", "0", "-1", "", "5x", " 5"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(GiftOperator::UsesOf(text), std::invalid_argument);
    }
}

TEST(GiftOperatorRulesTest, ExpiryTakesTheLastDayOrAnInstantInUtc) {
    EXPECT_EQ(GiftOperator::ExpiryOf("2027-01-31"), GiftOperator::ExpiryOf("2027-02-01T00:00:00Z"));
    EXPECT_EQ(GiftOperator::UtcText(GiftOperator::ExpiryOf("2027-01-31T12:30:05Z")), "2027-01-31T12:30:05Z");
    // 2028 is a leap year, so 29 February is valid and its end is the start of 1 March.
    EXPECT_EQ(GiftOperator::UtcText(GiftOperator::ExpiryOf("2028-02-29")), "2028-03-01T00:00:00Z");
}

TEST_P(GiftOperatorTest, RevokeStatsAndExportReportWhatTheStoreHolds) {
    std::ostringstream minted;
    GiftOperator tool(*store);
    tool.Mint({2, "金币:1", 5, "", "", false}, kNow, minted);
    const auto codes = Lines(minted.str());
    // The quotes in the name are there for the export below, where CSV has to double them.
    ASSERT_EQ(store->Redeem(*GiftCode::Read(codes[0]), "hero \"one\"", kNow).outcome, GiftStore::Outcome::Redeemed);
    // A day later than the first, so that the statistics show two dates with one redemption each.
    ASSERT_EQ(store->Redeem(*GiftCode::Read(codes[0]), "hero2", kNow + 86400).outcome, GiftStore::Outcome::Redeemed);

    std::ostringstream revoked;
    tool.Revoke(codes[1], revoked);
    EXPECT_EQ(revoked.str(), "revoked " + codes[1] + "\n");
    EXPECT_EQ(store->Redeem(*GiftCode::Read(codes[1]), "hero", kNow).outcome, GiftStore::Outcome::Revoked);
    std::ostringstream ignored;
    // This code was never stored, so there is nothing to revoke and the operator is told so by an
    // exception.
    EXPECT_THROW(tool.Revoke(GiftCode::Grouped(GiftCode::Mint("")), ignored), std::invalid_argument);

    std::ostringstream stats;
    tool.Stats(stats);
    EXPECT_NE(stats.str().find(codes[0] + "  2/5"), std::string::npos) << stats.str();
    EXPECT_NE(stats.str().find("2026-12-23  1\n  2026-12-24  1"), std::string::npos) << stats.str();

    std::ostringstream exported;
    tool.Export(exported);
    const auto rows = Lines(exported.str());
    // A header and one row for each of the two redemptions, the earlier one first.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], codes[0] + ",\"hero \"\"one\"\"\",2026-12-23T04:26:40Z");

    std::ostringstream listed;
    tool.List(false, kNow, listed);
    EXPECT_NE(listed.str().find(codes[1] + "  金币:1  0/5  expires never  revoked"), std::string::npos) << listed.str();
}

TEST_P(GiftOperatorTest, ExportLeadsACharacterIdThatStartsLikeAFormulaWithAnApostrophe) {
    std::ostringstream minted;
    GiftOperator tool(*store);
    // Unlimited uses let a single code serve all the characters below.
    tool.Mint({1, "金币:1", std::nullopt, "", "", false}, kNow, minted);
    const std::string code = Lines(minted.str())[0];
    // Pairs of a character id and its expected cell. The apostrophe goes inside the quotes, ahead
    // of any leading white space. "hero=1" and " hero" get none, since their first visible
    // character is a letter.
    const std::pair<std::string, std::string> cases[] = {
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1", "\"'+1\""},
        {"-1", "\"'-1\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"hero=1", "\"hero=1\""},
        // Behind what a spreadsheet skips: white space, a no-break space, a zero-width space.
        {" =1+1", "\"' =1+1\""},
        {"\n=1+1", "\"'\n=1+1\""},
        {"\t\r+1", "\"'\t\r+1\""},
        {"\xC2\xA0=1", "\"'\xC2\xA0=1\""},
        {"\xE2\x80\x8B@x", "\"'\xE2\x80\x8B@x\""},
        {" hero", "\" hero\""},
    };
    for (const auto& [character, cell] : cases)
        ASSERT_EQ(store->Redeem(*GiftCode::Read(code), character, kNow).outcome, GiftStore::Outcome::Redeemed);
    std::ostringstream exported;
    tool.Export(exported);
    // Searched as a whole and not line by line, because the id that begins with a line break spans
    // two lines of the export.
    const std::string text = exported.str();
    for (const auto& [character, cell] : cases)
        EXPECT_NE(text.find(code + "," + cell + ","), std::string::npos) << character << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Databases, GiftOperatorTest, testing::Values(Kind::Sqlite, Kind::Postgres), DatabaseName);

}  // namespace
