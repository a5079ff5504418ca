#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "game/panel/panel2/GiftPanel.h"
#include "service/AccessLog.h"
#include "service/GiftCode.h"
#include "service/GiftServer.h"
#include "service/GiftStore.h"
#include "support/GiftDatabase.h"

// The gift service under load: 64 clients at once, each on a kept-alive connection, redeem a
// single-use code of their own per request, on SQLite and on PostgreSQL (a server started by
// tests/with-postgres), beside a floor of as many bare round trips (GET /) to the same service.
// Each iteration is one round of every client sending its share; the figures are redemptions a
// second and the p50 and p99 latency of all rounds. The service runs in-process on a free port,
// with its access log written to a file as in production and the rate limits off.
namespace {

using Clock = std::chrono::steady_clock;
using Kind = GiftDatabase::Kind;

constexpr size_t kClients = 64;
constexpr size_t kRequestsPerClient = 100;
constexpr int kRounds = 3;
const std::string kClientId = "b3nchcl1ent0000001";
const std::string kNonce = "B9x2k";

// The service on a fresh database of the given kind, serving until it goes out of scope.
class RunningService {
public:
    explicit RunningService(Kind kind)
        : database_(kind),
          logFile_(std::filesystem::temp_directory_path() /
                   ("xiuxian-bench-gift-" + std::to_string(::getpid()) + ".log")) {
        settings_.listen = "127.0.0.1:0";
        settings_.clients = {{kClientId, kNonce}};
        settings_.addressPerMinute = 0;
        settings_.characterPerMinute = 0;
        settings_.accessLog = logFile_.string();
        store_ = GiftStore::Open(database_.location(), settings_.databaseConnections);
        log_ = std::make_unique<AccessLog>(settings_.accessLog);
        server_ = std::make_unique<GiftServer>(*store_, settings_, *log_);
        port_ = server_->Bind();
        serving_ = std::thread([this] { server_->Serve(); });
    }

    ~RunningService() {
        server_->Stop();
        serving_.join();
        server_.reset();
        log_.reset();
        std::filesystem::remove(logFile_);
    }

    RunningService(const RunningService&) = delete;
    RunningService& operator=(const RunningService&) = delete;

    int port() const { return port_; }

    // `count` new single-use codes, straight into the database, in their stored form.
    std::vector<std::string> Mint(size_t count) {
        const int64_t now = std::time(nullptr);
        std::vector<GiftCodeRecord> records;
        std::vector<std::string> codes;
        for (size_t i = 0; i < count; ++i) {
            codes.push_back(GiftCode::Mint(""));
            records.push_back(GiftCodeRecord{codes.back(), {{"金币", 100}}, 1, 0, std::nullopt, false, now});
        }
        store_->Add(records);
        return codes;
    }

private:
    GiftDatabase database_;
    std::filesystem::path logFile_;
    GiftSettings settings_;
    std::unique_ptr<GiftStore> store_;
    std::unique_ptr<AccessLog> log_;
    std::unique_ptr<GiftServer> server_;
    std::thread serving_;
    int port_ = 0;
};

// Sends every client's requests at once (a redemption's body, or an empty one for a bare GET /), each client on its own connection and thread; returns
// the round's wall time and adds each request's latency. A failed or refused request fails the
// benchmark: every request here is meant to succeed.
class LoadRound {
public:
    explicit LoadRound(int port) {
        for (size_t c = 0; c < kClients; ++c) {
            clients_.push_back(std::make_unique<httplib::Client>("127.0.0.1", port));
            clients_.back()->set_keep_alive(true);
            // As the game's HTTP client does.
            clients_.back()->set_tcp_nodelay(true);
        }
    }

    std::chrono::duration<double> Run(const std::vector<std::string>& requests, std::vector<double>& latenciesMs,
                                      std::string& fault) {
        std::mutex mutex;
        std::barrier start(static_cast<std::ptrdiff_t>(kClients + 1));
        std::vector<std::thread> threads;
        for (size_t c = 0; c < kClients; ++c)
            threads.emplace_back([&, c] {
                std::vector<double> mine;
                std::string failed;
                start.arrive_and_wait();
                for (size_t i = c; i < requests.size(); i += kClients) {
                    const Clock::time_point sent = Clock::now();
                    const auto reply = requests[i].empty() ? clients_[c]->Get("/")
                                                           : clients_[c]->Post(GiftServer::REDEEM_PATH, requests[i],
                                                                               "application/json");
                    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                    if (!reply || reply->status != 200)
                        failed = reply ? "status " + std::to_string(reply->status) + ": " + reply->body
                                       : "no answer: " + httplib::to_string(reply.error());
                }
                const std::lock_guard lock(mutex);
                latenciesMs.insert(latenciesMs.end(), mine.begin(), mine.end());
                if (!failed.empty()) fault = failed;
            });
        const Clock::time_point began = Clock::now();
        start.arrive_and_wait();
        for (std::thread& thread : threads) thread.join();
        return Clock::now() - began;
    }

private:
    std::vector<std::unique_ptr<httplib::Client>> clients_;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

std::vector<std::string> Redemptions(RunningService& service) {
    const int32_t timestamp = static_cast<int32_t>(std::time(nullptr));
    const std::string sign = GiftPanel::GetSign(timestamp, kNonce, kClientId);
    std::vector<std::string> requests;
    size_t character = 0;
    for (const std::string& code : service.Mint(kClients * kRequestsPerClient))
        requests.push_back(GiftPanel::RequestBody(kClientId, GiftCode::Grouped(code),
                                                  "hero-" + std::to_string(character++), kNonce, timestamp, sign));
    return requests;
}

void RunLoad(benchmark::State& state, Kind kind, bool redeem) {
    if (kind == Kind::Postgres && !GiftDatabase::HasPostgres()) {
        state.SkipWithError("no PostgreSQL server: run through tests/with-postgres");
        return;
    }
    RunningService service(kind);
    LoadRound round(service.port());
    std::vector<double> latenciesMs;
    std::string fault;
    for (auto _ : state) {
        const std::vector<std::string> requests =
            redeem ? Redemptions(service) : std::vector<std::string>(kClients * kRequestsPerClient);
        state.SetIterationTime(round.Run(requests, latenciesMs, fault).count());
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            return;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kClients * kRequestsPerClient));
    state.counters["p50_ms"] = Percentile(latenciesMs, 0.50);
    state.counters["p99_ms"] = Percentile(latenciesMs, 0.99);
}

void BM_BareRoundTrip(benchmark::State& state) { RunLoad(state, Kind::Sqlite, false); }
void BM_RedeemOnSqlite(benchmark::State& state) { RunLoad(state, Kind::Sqlite, true); }
void BM_RedeemOnPostgres(benchmark::State& state) { RunLoad(state, Kind::Postgres, true); }

BENCHMARK(BM_BareRoundTrip)->UseManualTime()->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedeemOnSqlite)->UseManualTime()->Iterations(kRounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedeemOnPostgres)->UseManualTime()->Iterations(kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
