#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "service/GiftCode.h"
#include "unit/service/GiftServiceFixture.h"

// The PostgreSQL server killed as a crash would while a redemption commits, and started again on
// its data (tests/with-postgres does both): the answer tells what the database kept.
namespace {

using Kind = GiftDatabase::Kind;
using namespace std::chrono_literals;

class GiftDatabaseKillTest : public GiftServiceFixture {
protected:
    void SetUp() override {
        if (!std::getenv("XIUXIAN_POSTGRES_SERVER"))
            GTEST_SKIP() << "no PostgreSQL server to kill: run through tests/with-postgres";
        GiftServiceFixture::SetUp();
    }

    // "stop" kills every process of the server at once; "start" starts it again.
    static void Server(const std::string& what) {
        const std::string command = std::string(std::getenv("XIUXIAN_POSTGRES_SERVER")) + " " + what;
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // Whether a session of the test's database comes to wait for `event` within a few seconds.
    bool SessionWaitsFor(const std::string& event) const {
        const auto watcher = database->Connect();
        for (auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
            if (!watcher
                     ->Run("SELECT 1 FROM pg_stat_activity WHERE datname = current_database() AND wait_event = $1",
                           {event})
                     .rows.empty())
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    // The service on a store of its own, whose connections are opened from now on.
    void RestartService() {
        StopServer();
        store.reset();
        Configure(settings);
    }
};

TEST_P(GiftDatabaseKillTest, ARedemptionWhoseServerDiesDuringCommitIsAnsweredWithWhatTheDatabaseKept) {
    const struct {
        const char* what;
        // Holds the next COMMIT up at the moment the case is about, until the server dies.
        std::vector<std::string> hold;
        const char* waitEvent;
        // Run before the kill, taking effect with the start that follows it.
        std::vector<std::string> beforeKill;
        std::vector<std::string> afterStart;
        int status;
        const char* kept;
    } cases[] = {
        {"the commit is in the log: it waits for a standby that never answers",
         {"ALTER SYSTEM SET synchronous_standby_names = 'nobody'", "SELECT pg_reload_conf()"},
         "SyncRep",
         {"ALTER SYSTEM RESET synchronous_standby_names"},
         {},
         200,
         "1"},
        {"the commit never reaches the log: a deferred check sleeps in it",
         {"CREATE FUNCTION gift_test_sleep() RETURNS trigger LANGUAGE plpgsql AS "
          "'BEGIN PERFORM pg_sleep(10); RETURN NULL; END'",
          "CREATE CONSTRAINT TRIGGER gift_test_sleep AFTER INSERT ON gift_redemptions DEFERRABLE INITIALLY DEFERRED"
          " FOR EACH ROW EXECUTE FUNCTION gift_test_sleep()"},
         "PgSleep",
         {},
         {"DROP TRIGGER gift_test_sleep ON gift_redemptions"},
         503,
         "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string code = Mint(1, "金币:100").front();
        for (const std::string& sql : c.hold) database->Connect()->Run(sql);
        // Connections opened after the change see it.
        while (c.waitEvent == std::string("SyncRep") &&
               database->Connect()->Run("SHOW synchronous_standby_names").rows[0][0] != "nobody")
            std::this_thread::sleep_for(10ms);
        RestartService();
        std::future<Reply> reply = std::async(std::launch::async, [&] { return Post(Body(code, "hero")); });
        ASSERT_TRUE(SessionWaitsFor(c.waitEvent));
        for (const std::string& sql : c.beforeKill) database->Connect()->Run(sql);
        Server("stop");
        Server("start");
        const Reply answer = reply.get();
        EXPECT_EQ(answer.status, c.status) << answer.body;
        for (const std::string& sql : c.afterStart) database->Connect()->Run(sql);
        EXPECT_EQ(database->Connect()
                      ->Run("SELECT COUNT(*) FROM gift_redemptions WHERE code = $1", {GiftCode::Read(code).value()})
                      .rows[0][0],
                  c.kept);
        RestartService();
        EXPECT_EQ(Post(Body(code, "hero")).status, c.status == 200 ? 409 : 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Postgres, GiftDatabaseKillTest, testing::Values(Kind::Postgres), DatabaseName);

}  // namespace
