/*
 * Exercises GiftStore directly, without the HTTP service, on SQLite and PostgreSQL alike. Most
 * tests add codes, redeem them at times they choose themselves, and then read the codes and
 * redemptions back to see what was really kept. Others go around the store with a second
 * connection, or wrap its connections, to bring about locks, missing tables and lost answers. The
 * concurrent tests line their threads up at a barrier so that the calls overlap.
 */
#include "service/GiftStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <span>
#include <thread>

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

// Redeem is given its time by the caller, so a fixed value keeps expiry and day counts independent
// of the clock. It lies 16000 seconds into its UTC day.
constexpr int64_t kNow = 1798000000;

// Gives each test a new database with an open store on it. The store is declared after the
// database and so is destroyed before it.
class GiftStoreTest : public testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (GetParam() == Kind::Postgres && !GiftDatabase::HasPostgres())
            GTEST_SKIP() << "no PostgreSQL server: run through tests/with-postgres";
        database = std::make_unique<GiftDatabase>(GetParam());
        store = GiftStore::Open(database->location(), 4);
    }

    // Adds one code with two rewards and returns it. No value for uses means unlimited, and no
    // value for expires means that the code does not run out.
    std::string Add(std::optional<int64_t> uses, std::optional<int64_t> expires = std::nullopt) {
        std::string code = GiftCode::Mint("");
        store->Add({GiftCodeRecord{code, {{"金币", 100}, {"钻石", 50}}, uses, 0, expires, false, kNow}});
        return code;
    }

    std::unique_ptr<GiftDatabase> database;
    std::unique_ptr<GiftStore> store;
};

TEST_P(GiftStoreTest, ACodeIsGrantedWithItsRewardsInOrderOncePerCharacter) {
    const std::string code = Add(2);
    const GiftStore::Redemption first = store->Redeem(code, "hero-1", kNow);
    EXPECT_EQ(first.outcome, Outcome::Redeemed);
    const std::vector<GiftReward> expected = {{"金币", 100}, {"钻石", 50}};
    EXPECT_EQ(first.rewards, expected);
    // A repeat returns no rewards, so a caller cannot credit them a second time by looking at the
    // rewards alone.
    const GiftStore::Redemption again = store->Redeem(code, "hero-1", kNow + 1);
    EXPECT_EQ(again.outcome, Outcome::AlreadyRedeemed);
    EXPECT_TRUE(again.rewards.empty());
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
    // An expiry is the first second at which a code is refused: a code expiring at kNow + 10 is
    // still redeemed at kNow + 9. The code named used has no use left, yet hero-1 gets
    // AlreadyRedeemed and hero-2 gets UsedUp, so a character's own redemption is considered before
    // the count.
    const struct {
        std::string code;
        std::string character;
        int64_t at;
        Outcome outcome;
    } cases[] = {
        {GiftCode::Mint(""), "hero-2", kNow, Outcome::UnknownCode}, {used, "hero-2", kNow, Outcome::UsedUp},
        {used, "hero-1", kNow, Outcome::AlreadyRedeemed},           {revoked, "hero-2", kNow, Outcome::Revoked},
        {expiring, "hero-2", kNow + 10, Outcome::Expired},          {expiring, "hero-3", kNow + 9, Outcome::Redeemed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + " " + c.character);
        EXPECT_EQ(store->Redeem(c.code, c.character, c.at).outcome, c.outcome);
    }
    // Revoke tells by its result whether there was such a code.
    EXPECT_FALSE(store->Revoke(GiftCode::Mint("")));
}

TEST_P(GiftStoreTest, AnUnlimitedCodeServesEveryCharacterOnce) {
    const std::string campaign = Add(std::nullopt);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(store->Redeem(campaign, "hero-" + std::to_string(i), kNow).outcome, Outcome::Redeemed);
    EXPECT_EQ(store->Redeem(campaign, "hero-7", kNow).outcome, Outcome::AlreadyRedeemed);
    EXPECT_EQ(store->List().front().redeemed, 20);
    // The count of redemptions goes up for an unlimited code too, while its uses stay empty.
    EXPECT_EQ(store->List().front().uses, std::nullopt);
}

TEST_P(GiftStoreTest, ABatchWithAFaultAddsNothing) {
    const std::string kept = Add(1);
    const std::string fresh = GiftCode::Mint("");
    // The faulty record stands second, so the fresh code has been accepted by the time the
    // duplicate is met and must be undone with it.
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
    // The first store is closed before the second opens, so what is found afterwards comes from
    // the database and not from memory.
    store.reset();
    store = GiftStore::Open(database->location(), 2);
    EXPECT_EQ(store->SchemaVersion(), GiftSchema::Migrations().back().version);
    EXPECT_EQ(store->Redeem(code, "hero", kNow).outcome, Outcome::AlreadyRedeemed);
    EXPECT_EQ(store->List().size(), 1u);
}

TEST_P(GiftStoreTest, RedemptionsAreCountedPerUtcDay) {
    const std::string campaign = Add(std::nullopt);
    // Integer division cuts the time down to midnight UTC: 1798000000 / 86400 is 20810, and times
    // 86400 that gives 1797984000. The redemptions at +0 and +86399 fall on day 20810, the one at
    // +86400 on day 20811.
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
    // The rename is made on a connection of the test's own, so the store learns of it only when
    // its statement fails.
    direct->Run("ALTER TABLE gift_redemptions RENAME TO gift_redemptions_away");
    EXPECT_THROW(store->Redeem(code, "hero", kNow), std::exception);
    direct->Run("ALTER TABLE gift_redemptions_away RENAME TO gift_redemptions");
    // The same store must work again at once; a failed transaction left open on its connection
    // would spoil this call too.
    EXPECT_EQ(store->Redeem(code, "hero", kNow).outcome, Outcome::Redeemed);
}

TEST_P(GiftStoreTest, ManyProcessesStartingAtOnceOnANewDatabaseAllOpenIt) {
    // The fixture's own database will not do, since SetUp has already opened a store on it and
    // brought its schema up to date.
    const GiftDatabase fresh(GetParam());
    constexpr int kStarts = 8;
    // Holds the threads until all eight have arrived, so that they compete to create the schema.
    std::barrier start(kStarts);
    std::mutex mutex;
    // Failures are collected because an exception leaving a thread function would end the whole
    // test program.
    std::vector<std::string> failures;
    std::vector<int> versions;
    std::vector<std::thread> starts;
    for (int i = 0; i < kStarts; ++i)
        starts.emplace_back([&] {
            start.arrive_and_wait();
            try {
                const int version = GiftStore::Open(fresh.location(), 1)->SchemaVersion();
                const std::lock_guard lock(mutex);
                versions.push_back(version);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                failures.push_back(error.what());
            }
        });
    for (std::thread& thread : starts) thread.join();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(versions, std::vector<int>(kStarts, GiftSchema::Migrations().back().version));
}

// A connection whose first COMMIT after `armed` goes unanswered: the transaction is committed
// (or undone) and the caller is told nothing of which.
class UnansweredCommit : public SqlConnection {
public:
    // Takes over the real connection but only refers to armed, which must outlive it. The flag is
    // shared by every connection made with it, so one lost answer is spent among them all.
    UnansweredCommit(std::unique_ptr<SqlConnection> real, bool commits, std::atomic<bool>& armed)
        : real_(std::move(real)), commits_(commits), armed_(armed) {}
    Result Run(const std::string& sql, const std::vector<Value>& parameters) override {
        return real_->Run(sql, parameters);
    }
    void Begin() override { real_->Begin(); }
    void Commit() override {
        // The exchange reads and clears the flag in one step, so just one COMMIT goes unanswered
        // and later ones, a retry included, pass straight through.
        if (!armed_.exchange(false)) return real_->Commit();
        // Settles what truly happened to the transaction before the caller is told that it is
        // unknown.
        if (commits_)
            real_->Commit();
        else
            real_->Rollback();
        throw CommitUnknown("the server went away during COMMIT", "0");
    }
    void Rollback() noexcept override { real_->Rollback(); }
    void LockSchema() override { real_->LockSchema(); }
    void EndSession(const std::string& session) override { real_->EndSession(session); }

private:
    std::unique_ptr<SqlConnection> real_;
    bool commits_;
    std::atomic<bool>& armed_;
};

TEST_P(GiftStoreTest, ACommitLeftUnansweredIsLookedUpBeforeTheRedemptionIsAnswered) {
    for (const bool committed : {true, false}) {
        SCOPED_TRACE(committed ? "the commit was made" : "the commit was not made");
        const GiftDatabase fresh(GetParam());
        // Declared before the store, whose connections refer to it, so that it is destroyed after
        // them.
        std::atomic<bool> armed{false};
        // The store is given a function that makes connections, which lets the test wrap each one.
        GiftStore unanswered([&] { return std::make_unique<UnansweredCommit>(fresh.Connect(), committed, armed); }, 2,
                             kNow);
        const std::string code = GiftCode::Mint("");
        unanswered.Add({GiftCodeRecord{code, {{"金币", 100}, {"钻石", 50}}, 1, 0, std::nullopt, false, kNow}});
        // Armed only now, so that the commits made while opening the store and adding the code go
        // through as usual.
        armed = true;
        if (committed) {
            // The exception from COMMIT must not reach the caller here: the store finds the
            // redemption in the database and answers with its rewards.
            const GiftStore::Redemption redemption = unanswered.Redeem(code, "hero", kNow);
            EXPECT_EQ(redemption.outcome, Outcome::Redeemed);
            EXPECT_EQ(redemption.rewards, (std::vector<GiftReward>{{"金币", 100}, {"钻石", 50}}));
            EXPECT_EQ(unanswered.Redemptions().size(), 1u);
        } else {
            // Nothing was committed, so the call must fail instead of reporting a grant. The code
            // has a single use, and the retry below succeeds only if that use was not lost.
            EXPECT_THROW(unanswered.Redeem(code, "hero", kNow), std::runtime_error);
            EXPECT_TRUE(unanswered.Redemptions().empty());
            EXPECT_EQ(unanswered.Redeem(code, "hero", kNow).outcome, Outcome::Redeemed);
        }
    }
}

TEST_P(GiftStoreTest, ARedemptionWaitsForALockedDatabaseAtMostItsWaitAndCommitsNothing) {
    const std::string code = Add(1);
    // Replaces the fixture's store by one with a wait of 300 milliseconds. The lock is held by
    // this same thread, so a redemption that waited without limit would never return.
    store = GiftStore::Open(database->location(), 2, std::chrono::milliseconds(300));
    const std::unique_ptr<SqlConnection> holder = database->Connect();
    // SQLite's write lock is taken by the transaction itself; PostgreSQL's table lock by name.
    holder->Begin();
    // EXCLUSIVE mode blocks the inserts of other sessions but still lets them read the table.
    if (GetParam() == Kind::Postgres) holder->Run("LOCK TABLE gift_redemptions IN EXCLUSIVE MODE");
    EXPECT_THROW(store->Redeem(code, "hero", kNow), std::runtime_error);
    holder->Rollback();
    EXPECT_TRUE(store->Redemptions().empty());
    EXPECT_EQ(store->Redeem(code, "hero", kNow).outcome, Outcome::Redeemed);
}

TEST_P(GiftStoreTest, CodesAreAddedInBatchesAndAFaultKeepsTheBatchesBeforeIt) {
    const std::string kept = Add(1);
    std::vector<GiftCodeRecord> codes;
    // Two full batches and a third of ten records, whose last code is then replaced by one that
    // already exists.
    for (size_t i = 0; i < 2 * GiftStore::ADD_BATCH + 10; ++i)
        codes.push_back(GiftCodeRecord{GiftCode::Mint(""), {{"金币", 1}}, 1, 0, std::nullopt, false, kNow});
    codes.back().code = kept;
    std::vector<size_t> committed;
    // The callback is told of each batch once it is committed, so the sizes it collects show how
    // far the call came before it threw.
    EXPECT_THROW(store->Add(codes, [&](std::span<const GiftCodeRecord> batch) { committed.push_back(batch.size()); }),
                 std::exception);
    EXPECT_EQ(committed, (std::vector<size_t>{GiftStore::ADD_BATCH, GiftStore::ADD_BATCH}));
    // The code added at first plus two full batches; the nine good records in the last batch are
    // undone together with the faulty one.
    EXPECT_EQ(store->List().size(), 1 + 2 * GiftStore::ADD_BATCH);
}

TEST_P(GiftStoreTest, OpeningReadOnlyNeverMakesADatabaseNorChangesOne) {
    // No store has been opened on this database, so it has no schema yet.
    const GiftDatabase fresh(GetParam());
    EXPECT_THROW(GiftStore::Open(fresh.location(), 1, GiftStore::WAIT, GiftStore::Access::ReadOnly),
                 std::runtime_error);
    // For SQLite the file itself must not appear. A PostgreSQL database exists beforehand, so
    // there the schema table is looked for: to_regclass gives NULL for a missing table, which is
    // read as an empty value.
    if (GetParam() == Kind::Sqlite)
        EXPECT_FALSE(std::filesystem::exists(fresh.location()));
    else
        EXPECT_FALSE(fresh.Connect()->Run("SELECT to_regclass('gift_schema')").rows.front()[0]);
    const std::string code = Add(1);
    const auto reader = GiftStore::Open(database->location(), 1, GiftStore::WAIT, GiftStore::Access::ReadOnly);
    EXPECT_EQ(reader->List().size(), 1u);
    // The code is valid and has a use left, so the read-only access is what must stop this
    // redemption.
    EXPECT_THROW(reader->Redeem(code, "hero", kNow), std::runtime_error);
    EXPECT_TRUE(store->Redemptions().empty());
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
        // Spoils the stored rewards behind the store's back, so that redeeming this code throws
        // instead of giving an outcome.
        database->Connect()->Run("UPDATE gift_codes SET rewards = 'not JSON' WHERE code = $1", {broken});
        const std::string campaign = Add(std::nullopt);
        std::vector<std::string> outcomes(kThreads);
        std::barrier start(kThreads);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                // Thread 0 takes the broken code, the 16 odd threads compete for the single use,
                // and the 15 even ones from 2 to 30 share the unlimited code.
                const std::string& code = t == 0 ? broken : t % 2 ? single : campaign;
                start.arrive_and_wait();
                try {
                    const Outcome outcome = store->Redeem(code, "hero-" + std::to_string(t), kNow).outcome;
                    // Each thread writes an element of its own, so no lock is needed, and the
                    // vector is read after the joins.
                    outcomes[t] = outcome == Outcome::Redeemed ? "redeemed"
                                  : outcome == Outcome::UsedUp ? "used up"
                                                               : "?";
                } catch (const std::exception&) {
                    outcomes[t] = "failed";
                }
            });
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(outcomes[0], "failed");
        // One winner on the single code and 15 on the campaign make 16. The other 15 odd threads
        // find the code used up, and with the one failure that accounts for all 32.
        EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), "redeemed"), 1 + (kThreads / 2 - 1));
        EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), "used up"), kThreads / 2 - 1);
        // The store keeps the rows of earlier rounds, so they are counted per code; each round
        // mints new ones.
        std::map<std::string, int> rows;
        for (const RedemptionRecord& redemption : store->Redemptions()) ++rows[redemption.code];
        EXPECT_EQ(rows[single], 1);
        EXPECT_EQ(rows[campaign], kThreads / 2 - 1);
        // Uses count, because indexing the map would insert an entry for the missing code.
        EXPECT_EQ(rows.count(broken), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, GiftStoreTest, testing::Values(Kind::Sqlite, Kind::Postgres), DatabaseName);

}  // namespace
