/*
 * Runs the same checks on a gift code store against SQLite and PostgreSQL, covering redemption,
 * refusals, batches, reopening, daily counts, database failure and concurrency. The fixture gives
 * each test its own database object and a store opened at its location. Tests add codes through
 * the store and redeem them at times they pass in, then compare outcomes with what the store
 * lists. Two tests also open a direct connection to the same database, to break something behind
 * the store's back.
 */
#include "service/GiftStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <ctime>
#include <map>
#include <memory>
#include <thread>

#include "service/GiftCode.h"
#include "service/GiftSchema.h"
#include "support/GiftDatabase.h"

namespace {

using Outcome = GiftStore::Outcome;
using Kind = GiftDatabase::Kind;

// Tests pass this fixed time, or an offset from it, to the store, so expiry and day boundaries
// don't depend on the machine's clock.
constexpr int64_t kNow = 1798000000;

class GiftStoreTest : public testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        // The skip returns from SetUp before anything is opened. GoogleTest then doesn't run the
        // test body, so no test touches the null store.
        if (GetParam() == Kind::Postgres && !GiftDatabase::HasPostgres())
            GTEST_SKIP() << "no PostgreSQL server: run through tests/with-postgres";
        database = std::make_unique<GiftDatabase>(GetParam());
        store = GiftStore::Open(database->location(), 4);
    }

    // Passing nullopt as uses means no limit, and as expires no expiry. The two rewards are fixed,
    // and the first test relies on their order.
    std::string Add(std::optional<int64_t> uses, std::optional<int64_t> expires = std::nullopt) {
        const std::string code = GiftCode::Mint("");
        store->Add({GiftCodeRecord{code, {{"金币", 100}, {"钻石", 50}}, uses, 0, expires, false, kNow}});
        return code;
    }

    // Declared before the store so that it is destroyed after it: members are torn down in reverse
    // order.
    std::unique_ptr<GiftDatabase> database;
    std::unique_ptr<GiftStore> store;
};

TEST_P(GiftStoreTest, ACodeIsGrantedWithItsRewardsInOrderOncePerCharacter) {
    const std::string code = Add(2);
    const GiftStore::Redemption first = store->Redeem(code, "hero-1", kNow);
    EXPECT_EQ(first.outcome, Outcome::Redeemed);
    const std::vector<GiftReward> expected = {{"金币", 100}, {"钻石", 50}};
    EXPECT_EQ(first.rewards, expected);
    const GiftStore::Redemption again = store->Redeem(code, "hero-1", kNow + 1);
    EXPECT_EQ(again.outcome, Outcome::AlreadyRedeemed);
    EXPECT_TRUE(again.rewards.empty());
    // The repeat by hero-1 must not have consumed a use. With two uses, hero-2 still gets the
    // second and only hero-3 finds the code used up.
    EXPECT_EQ(store->Redeem(code, "hero-2", kNow).outcome, Outcome::Redeemed);
    EXPECT_EQ(store->Redeem(code, "hero-3", kNow).outcome, Outcome::UsedUp);
    // A refused redemption leaves no trace: the third character may still redeem other codes.
    ASSERT_EQ(store->Redemptions().size(), 2u);
    EXPECT_EQ(store->List().front().redeemed, 2);
}

TEST_P(GiftStoreTest, EachRefusalHasItsOwnOutcome) {
    const std::string used = Add(1);
    ASSERT_EQ(store->Redeem(used, "hero-1", kNow).outcome, Outcome::Redeemed);
    const std::string revoked = Add(5);
    ASSERT_TRUE(store->Revoke(revoked));
    const std::string expiring = Add(5, kNow + 10);
    // Rows run in order against shared codes. The used code gives hero-1 AlreadyRedeemed rather
    // than UsedUp, so the character's own redemption takes precedence over the limit. Expiry is
    // exclusive: with expires at kNow + 10, a request at kNow + 10 is refused and one at kNow + 9
    // succeeds.
    const struct {
        std::string code;
        std::string character;
        int64_t at;
        Outcome outcome;
    } cases[] = {
        {GiftCode::Mint(""), "hero-2", kNow, Outcome::UnknownCode},
        {used, "hero-2", kNow, Outcome::UsedUp},
        {used, "hero-1", kNow, Outcome::AlreadyRedeemed},
        {revoked, "hero-2", kNow, Outcome::Revoked},
        {expiring, "hero-2", kNow + 10, Outcome::Expired},
        {expiring, "hero-3", kNow + 9, Outcome::Redeemed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + " " + c.character);
        EXPECT_EQ(store->Redeem(c.code, c.character, c.at).outcome, c.outcome);
    }
    EXPECT_FALSE(store->Revoke(GiftCode::Mint("")));
}

TEST_P(GiftStoreTest, AnUnlimitedCodeServesEveryCharacterOnce) {
    const std::string campaign = Add(std::nullopt);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(store->Redeem(campaign, "hero-" + std::to_string(i), kNow).outcome, Outcome::Redeemed);
    EXPECT_EQ(store->Redeem(campaign, "hero-7", kNow).outcome, Outcome::AlreadyRedeemed);
    EXPECT_EQ(store->List().front().redeemed, 20);
    EXPECT_EQ(store->List().front().uses, std::nullopt);
}

TEST_P(GiftStoreTest, ABatchWithAFaultAddsNothing) {
    const std::string kept = Add(1);
    const std::string fresh = GiftCode::Mint("");
    // The valid record comes first and the duplicate second, so a store that inserted row by row
    // without rolling back would leave the fresh code behind.
    const std::vector<GiftCodeRecord> batch = {
        GiftCodeRecord{fresh, {{"金币", 1}}, 1, 0, std::nullopt, false, kNow},
        GiftCodeRecord{kept, {{"金币", 1}}, 1, 0, std::nullopt, false, kNow},
    };
    EXPECT_THROW(store->Add(batch), std::exception);
    EXPECT_EQ(store->Redeem(fresh, "hero", kNow).outcome, Outcome::UnknownCode);
    EXPECT_EQ(store->List().size(), 1u);
}

TEST_P(GiftStoreTest, OpeningAgainKeepsTheCodesAndAppliesNoMigrationTwice) {
    const std::string code = Add(3);
    ASSERT_EQ(store->Redeem(code, "hero", kNow).outcome, Outcome::Redeemed);
    EXPECT_EQ(store->SchemaVersion(), GiftSchema::Migrations().back().version);
    // The first store is closed before the second opens, so what the second one finds must have
    // come from the database, not from memory.
    store.reset();
    store = GiftStore::Open(database->location(), 2);
    EXPECT_EQ(store->SchemaVersion(), GiftSchema::Migrations().back().version);
    EXPECT_EQ(store->Redeem(code, "hero", kNow).outcome, Outcome::AlreadyRedeemed);
    EXPECT_EQ(store->List().size(), 1u);
}

TEST_P(GiftStoreTest, RedemptionsAreCountedPerUtcDay) {
    const std::string campaign = Add(std::nullopt);
    // Integer division rounds down to midnight UTC: 1798000000 / 86400 is 20810, giving
    // 1797984000. Offset 86399 is the last second of that day and 86400 the first of the next,
    // hence counts of 2 and 1.
    const int64_t day = kNow / 86400 * 86400;
    ASSERT_EQ(store->Redeem(campaign, "a", day).outcome, Outcome::Redeemed);
    ASSERT_EQ(store->Redeem(campaign, "b", day + 86399).outcome, Outcome::Redeemed);
    ASSERT_EQ(store->Redeem(campaign, "c", day + 86400).outcome, Outcome::Redeemed);
    const auto days = store->RedemptionsPerDay();
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].day, day / 86400);
    EXPECT_EQ(days[0].redemptions, 2);
    EXPECT_EQ(days[1].redemptions, 1);
}

TEST_P(GiftStoreTest, AFailedDatabaseIsReportedAndTheNextRequestConnectsAfresh) {
    const std::string code = Add(3);
    // The table goes away under the service, then comes back.
    const std::unique_ptr<SqlConnection> direct = database->Connect();
    direct->Run("ALTER TABLE gift_redemptions RENAME TO gift_redemptions_away");
    EXPECT_THROW(store->Redeem(code, "hero", kNow), std::exception);
    direct->Run("ALTER TABLE gift_redemptions_away RENAME TO gift_redemptions");
    // Redeemed, not AlreadyRedeemed, shows that the failed attempt recorded nothing for this
    // character.
    EXPECT_EQ(store->Redeem(code, "hero", kNow).outcome, Outcome::Redeemed);
}

// Redemptions arriving together (on SQLite they share a transaction) are each decided on their
// own: a refused one leaves no row behind, a code whose rewards cannot be read fails alone.
TEST_P(GiftStoreTest, RedemptionsAtOnceAreEachDecidedOnTheirOwn) {
    constexpr int kRounds = 10;
    constexpr int kThreads = 32;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string single = Add(1);
        const std::string broken = Add(5);
        database->Connect()->Run("UPDATE gift_codes SET rewards = 'not JSON' WHERE code = $1", {broken});
        const std::string campaign = Add(std::nullopt);
        // Sized up front so each thread writes only its own element, which needs no lock.
        std::vector<std::string> outcomes(kThreads);
        std::barrier start(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                // Of 32 threads, thread 0 takes the broken code, the 16 odd ones compete for the
                // single use, and the 15 remaining even ones share the campaign.
                const std::string& code = t == 0 ? broken : t % 2 ? single : campaign;
                start.arrive_and_wait();
                // An exception leaving a thread's function would terminate the whole test program,
                // so it is turned into a result here.
                try {
                    const Outcome outcome = store->Redeem(code, "hero-" + std::to_string(t), kNow).outcome;
                    outcomes[t] = outcome == Outcome::Redeemed ? "redeemed" : outcome == Outcome::UsedUp ? "used up" : "?";
                } catch (const std::exception&) {
                    outcomes[t] = "failed";
                }
            });
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(outcomes[0], "failed");
        // One winner on the single-use code plus 15 campaign redemptions makes 16. The other 15
        // odd threads are used up, and with the one failure that accounts for all 32.
        EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), "redeemed"), 1 + (kThreads / 2 - 1));
        EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), "used up"), kThreads / 2 - 1);
        // Redemptions from earlier rounds are still in the store, but each round mints new codes,
        // so counting by code keeps rounds apart.
        std::map<std::string, int> rows;
        for (const RedemptionRecord& redemption : store->Redemptions()) ++rows[redemption.code];
        EXPECT_EQ(rows[single], 1);
        EXPECT_EQ(rows[campaign], kThreads / 2 - 1);
        EXPECT_EQ(rows.count(broken), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, GiftStoreTest, testing::Values(Kind::Sqlite, Kind::Postgres),
                         [](const auto& info) { return GiftDatabase::NameOf(info.param); });

}  // namespace
