/*
 * Checks that the redeem rules hold when many requests arrive together: a single-use code is
 * redeemed once in all, and a campaign code once per character. SendAtOnce fires the bodies from
 * many threads and counts the answers by status, first at the fixture's own server and then at two
 * service processes sharing one database. The last test starts many mint commands together on a
 * new database to see that setting up the schema survives the race. Every test runs on both SQLite
 * and PostgreSQL.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <barrier>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "support/GiftServiceProcess.h"
#include "unit/service/GiftServiceFixture.h"

namespace {

using Kind = GiftDatabase::Kind;
using GiftConcurrencyTest = GiftServiceFixture;

// Clients sending at once: each thread keeps one connection and sends its share of the bodies;
// every thread starts at the same moment. Returns how many answers had each status.
std::map<int, int> SendAtOnce(const std::vector<std::string>& bodies, const std::vector<int>& ports, size_t threads) {
    std::mutex mutex;
    std::map<int, int> statuses;
    // Without the barrier the first threads could be finished before the last had started, and the
    // requests would hardly overlap.
    std::barrier start(static_cast<std::ptrdiff_t>(threads));
    std::vector<std::thread> clients;
    for (size_t t = 0; t < threads; ++t)
        clients.emplace_back([&, t] {
            // Threads take the ports in turn, so with two services the even threads use the first
            // and the odd ones the second.
            httplib::Client client("127.0.0.1", ports[t % ports.size()]);
            client.set_keep_alive(true);
            start.arrive_and_wait();
            // Each thread takes every threads-th body from its own index on: with 50 threads,
            // thread 3 sends 3, 53, 103 and so on, and no body is sent twice.
            for (size_t i = t; i < bodies.size(); i += threads) {
                const auto reply = client.Post(GiftServer::REDEEM_PATH.c_str(), bodies[i], "application/json");
                // Locked only once the answer is in, so counting does not line the requests up.
                const std::lock_guard lock(mutex);
                // A request that got no answer is counted under 0, which no HTTP status uses.
                ++statuses[reply ? reply->status : 0];
            }
        });
    for (std::thread& client : clients) client.join();
    return statuses;
}

std::vector<std::string> ManyCharacters(const std::string& code, int count, const std::string& prefix) {
    std::vector<std::string> bodies;
    for (int i = 0; i < count; ++i) bodies.push_back(GiftServiceFixture::Body(code, prefix + std::to_string(i)));
    return bodies;
}

constexpr int kCharacters = 1000;
constexpr int kRepeats = 50;
constexpr size_t kClientThreads = 50;

TEST_P(GiftConcurrencyTest, AThousandCharactersAtOnceRedeemASingleUseCodeOnce) {
    const std::string code = Mint(1, "金币:100").front();
    const auto statuses = SendAtOnce(ManyCharacters(code, kCharacters, "hero-"), {port}, kClientThreads);
    EXPECT_EQ(statuses.at(200), 1);
    // One 200 and 999 refusals add up to all 1000 requests, which leaves no room for a lost
    // connection or a server error.
    EXPECT_EQ(statuses.at(409), kCharacters - 1);
    EXPECT_EQ(store->Redemptions().size(), 1u);
}

TEST_P(GiftConcurrencyTest, OneCharacterRedeemsACampaignCodeOnceHoweverOftenItAsksAtOnce) {
    // With nullopt the code has no limit on its total uses, so only the rule of once per character
    // can refuse a request.
    const std::string code = Mint(1, "钻石:10", std::nullopt).front();
    const std::vector<std::string> bodies(kRepeats, Body(code, "hero"));
    // As many threads as bodies, so each thread sends one request and all 50 compete.
    const auto statuses = SendAtOnce(bodies, {port}, kRepeats);
    EXPECT_EQ(statuses.at(200), 1);
    EXPECT_EQ(statuses.at(409), kRepeats - 1);
    EXPECT_EQ(store->Redemptions().size(), 1u);
}

TEST_P(GiftConcurrencyTest, TwoServiceProcessesOnOneDatabaseKeepBothRules) {
    // The fixture's server stops first, so the two processes below are the only ones answering.
    StopServer();
    const std::string config = logFile.string() + ".json";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the services read it.
    std::ofstream(config) << nlohmann::json{{"clients", {{CLIENT_ID, NONCE}}},
                                            {"address_per_minute", 0},
                                            {"character_per_minute", 0},
                                            {"access_log", logFile.string() + ".access"}}
                                 .dump();
    const GiftServiceProcess first(XIUXIAN_GIFT_EXECUTABLE, config, database->location());
    const GiftServiceProcess second(XIUXIAN_GIFT_EXECUTABLE, config, database->location());
    const std::vector<int> ports = {first.port(), second.port()};

    const std::string single = Mint(1, "金币:100").front();
    auto statuses = SendAtOnce(ManyCharacters(single, kCharacters, "hero-"), ports, kClientThreads);
    EXPECT_EQ(statuses.at(200), 1);
    EXPECT_EQ(statuses.at(409), kCharacters - 1);

    const std::string campaign = Mint(1, "钻石:10", std::nullopt).front();
    statuses = SendAtOnce(std::vector<std::string>(kRepeats, Body(campaign, "hero-0")), ports, kRepeats);
    EXPECT_EQ(statuses.at(200), 1);
    EXPECT_EQ(statuses.at(409), kRepeats - 1);
    // One redemption for each of the two codes, counted in the database both processes share.
    EXPECT_EQ(store->Redemptions().size(), 2u);
    std::filesystem::remove(config);
    std::filesystem::remove(logFile.string() + ".access");
}

// Operators' commands started together on a database no process has opened yet: each sets the
// schema up or finds it set up, and each one's work is kept.
TEST_P(GiftConcurrencyTest, ManyProcessesStartingAtOnceOnANewDatabaseAllDoTheirWork) {
    constexpr int kProcesses = 40;
    const GiftDatabase fresh(GetParam());
    int gate[2];
    ASSERT_EQ(pipe(gate), 0);
    std::vector<pid_t> processes;
    for (int i = 0; i < kProcesses; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            // The child must drop its copy of the write end, or its own read would never see the
            // pipe close.
            close(gate[1]);
            char go = 0;
            // Every process waits here until the gate closes, then all go at once.
            while (read(gate[0], &go, 1) > 0) {}
            // The child's output goes to /dev/null to keep the minted codes out of the test's
            // output.
            dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
            execl(XIUXIAN_GIFT_EXECUTABLE, XIUXIAN_GIFT_EXECUTABLE, "mint", "--db", fresh.location().c_str(), "--count",
                  "1", "--reward", "金币:1", static_cast<char*>(nullptr));
            // Reached only if execl failed; _exit ends the child without running the test
            // program's exit handlers or the remaining tests.
            _exit(127);
        }
        processes.push_back(pid);
    }
    close(gate[0]);
    // This closes the last write end, so read returns 0 in all waiting children and they go on
    // together.
    close(gate[1]);
    int failed = 0;
    for (const pid_t pid : processes) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A command killed by a signal counts as failed just like one with a non-zero exit code.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    EXPECT_EQ(failed, 0);
    // Each command mints one code, so a count of 40 shows that no process's work was lost; the
    // value comes back as text.
    EXPECT_EQ(fresh.Connect()->Run("SELECT COUNT(*) FROM gift_codes").rows[0][0], std::to_string(kProcesses));
}

INSTANTIATE_TEST_SUITE_P(Databases, GiftConcurrencyTest, testing::Values(Kind::Sqlite, Kind::Postgres), DatabaseName);

}  // namespace
