#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/panel/panel2/GiftPanel.h"
#include "service/GiftCode.h"
#include "service/GiftServer.h"
#include "service/GiftStore.h"
#include "support/GiftServiceProcess.h"

// The gift service under attack while players redeem: `xiuxian-gift serve` runs as a process of
// its own on a fresh SQLite file, and in one run 2,000 idle connections (from 40 addresses),
// 256 slowloris connections that send a byte every half second (from 8 addresses), and floods of
// endless chunked bodies and endless headers (both from one address) press on it, each attacker
// reconnecting whenever the service cuts it off. Beside them 8 honest players, each from an
// address of its own, redeem a fresh code every 20 ms, each on a new connection as the game
// makes one. The figures:
// the honest redemptions' p50 and p99 latency under attack (a redemption that fails counts at the
// client's 5 s timeout) and for 5 s before it (quiet_*: what the database alone costs), how many
// failed, and the service's peak resident memory. XIUXIAN_GIFT names
// another build's executable to measure instead.
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::string kClientId = "b3nchcl1ent0000001";
const std::string kNonce = "B9x2k";
constexpr size_t kHonestPlayers = 8;
constexpr auto kHonestInterval = 20ms;
constexpr auto kQuietTime = 5s;
constexpr auto kWarmUp = 3s;
constexpr auto kMeasured = 15s;
constexpr size_t kIdleConnections = 2000;
constexpr size_t kIdleAddresses = 40;
constexpr size_t kSlowlorisConnections = 256;
constexpr size_t kSlowlorisAddresses = 8;
constexpr size_t kFloodConnections = 4;
// Each flood request is cut at these sizes, so a service that reads them whole still ends them.
constexpr size_t kChunkedBodyBytes = 32u << 20;
constexpr size_t kHeaderFloodBytes = 8u << 20;
constexpr auto kClientTimeout = 5s;

// 127.A.B.C as a network-order address: every loopback address reaches the service.
in_addr_t Loopback(int a, int b, int c) {
    return htonl((127u << 24) | (static_cast<uint32_t>(a) << 16) | (static_cast<uint32_t>(b) << 8) |
                 static_cast<uint32_t>(c));
}

// A TCP connection to the service from a chosen loopback address; -1 when it cannot be made.
int Connect(in_addr_t from, int port, bool blocking = true) {
    const int fd = socket(AF_INET, SOCK_STREAM | (blocking ? 0 : SOCK_NONBLOCK), 0);
    if (fd < 0) return -1;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = from;
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<uint16_t>(port));
    remote.sin_addr.s_addr = Loopback(0, 0, 1);
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    const timeval timeout{static_cast<time_t>(kClientTimeout.count()), 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        (connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0 && errno != EINPROGRESS)) {
        close(fd);
        return -1;
    }
    return fd;
}

bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

// Reads one answer; its status, or 0 when the connection ends or times out first.
int ReadAnswer(int fd, std::string& pending) {
    char bytes[4096];
    for (;;) {
        const size_t end = pending.find("\r\n\r\n");
        if (end != std::string::npos) {
            size_t length = 0;
            const size_t field = pending.find("Content-Length:");
            if (field != std::string::npos && field < end) length = std::stoul(pending.substr(field + 15));
            if (pending.size() >= end + 4 + length) {
                const int status = pending.size() > 12 ? std::atoi(pending.c_str() + 9) : 0;
                pending.erase(0, end + 4 + length);
                return status;
            }
        }
        const ssize_t got = recv(fd, bytes, sizeof bytes, 0);
        if (got <= 0) return 0;
        pending.append(bytes, static_cast<size_t>(got));
    }
}

// The service's executable: this build's, or another one's (XIUXIAN_GIFT) to compare them.
const char* Executable() {
    const char* other = std::getenv("XIUXIAN_GIFT");
    return other ? other : XIUXIAN_GIFT_EXECUTABLE;
}

// The service as a process of its own, on a fresh SQLite file holding the honest players' codes.
class ServiceProcess {
public:
    explicit ServiceProcess(size_t codes)
        : folder_(std::filesystem::temp_directory_path() / ("xiuxian-attack-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
        const std::string database = (folder_ / "gift.db").string();
        {
            const auto store = GiftStore::Open(database, 1);
            std::vector<GiftCodeRecord> records;
            const int64_t now = std::time(nullptr);
            for (size_t i = 0; i < codes; ++i) {
                codes_.push_back(GiftCode::Mint(""));
                records.push_back(GiftCodeRecord{codes_.back(), {{"金币", 1}}, 1, 0, std::nullopt, false, now});
            }
            store->Add(records);
        }
        const std::string config = (folder_ / "gift.json").string();
        std::ofstream(config) << R"({"clients":{")" << kClientId << R"(":")" << kNonce
                              << R"("},"address_per_minute":0,"character_per_minute":0,"access_log":")"
                              << (folder_ / "access.log").string() << "\"}\n";
        process_.emplace(Executable(), config, database);
    }

    ~ServiceProcess() {
        process_.reset();
        std::filesystem::remove_all(folder_);
    }

    int port() const { return process_->port(); }
    const std::vector<std::string>& codes() const { return codes_; }

    // Resident memory now, in MB.
    double ResidentMb() const {
        std::ifstream status("/proc/" + std::to_string(process_->pid()) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024.0;
        return 0;
    }

private:
    std::filesystem::path folder_;
    std::vector<std::string> codes_;
    std::optional<GiftServiceProcess> process_;
};

// What is being measured: nothing yet, the honest players alone, or the players under attack.
enum Phase { kUnmeasured, kQuiet, kAttacked };

struct Figures {
    std::mutex mutex;
    std::vector<double> honestMs[3];
    std::atomic<int64_t> honestFailed[3] = {0, 0, 0};
    std::atomic<int64_t> idleReconnects{0};
    std::atomic<int64_t> slowlorisCut{0};
    std::atomic<int64_t> chunkedRequests{0};
    std::atomic<int64_t> headerRequests{0};
    std::atomic<int> phase{kUnmeasured};
    std::atomic<bool> measuring{false};  // under attack
    std::atomic<bool> stopping{false};
};

void HonestPlayer(const ServiceProcess& service, size_t player, Figures& figures) {
    std::vector<double> mine[3];
    auto next = Clock::now();
    for (size_t i = player; i < service.codes().size() && !figures.stopping; i += kHonestPlayers) {
        std::this_thread::sleep_until(next);
        next += kHonestInterval;
        const auto timestamp = static_cast<int32_t>(std::time(nullptr));
        const std::string body =
            GiftPanel::RequestBody(kClientId, GiftCode::Grouped(service.codes()[i]), "hero-" + std::to_string(i),
                                   kNonce, timestamp, GiftPanel::GetSign(timestamp, kNonce, kClientId));
        const std::string request = "POST " + GiftServer::REDEEM_PATH +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                    "Content-Type: application/json\r\nContent-Length: " +
                                    std::to_string(body.size()) + "\r\n\r\n" + body;
        const Clock::time_point sent = Clock::now();
        const int fd = Connect(Loopback(0, 1, static_cast<int>(player) + 1), service.port());
        std::string pending;
        const int status = fd >= 0 && SendAll(fd, request) ? ReadAnswer(fd, pending) : 0;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        if (fd >= 0) close(fd);
        const int phase = figures.phase;
        if (status != 200) ++figures.honestFailed[phase];
        mine[phase].push_back(status == 200 ? ms : std::max(ms, 1000.0 * static_cast<double>(kClientTimeout.count())));
    }
    const std::lock_guard lock(figures.mutex);
    for (int phase : {kQuiet, kAttacked})
        figures.honestMs[phase].insert(figures.honestMs[phase].end(), mine[phase].begin(), mine[phase].end());
}

// Connections that each send `opening` (maybe nothing) and then, every `every`, `trickle` (maybe
// nothing); one the service closes is opened again.
void HeldConnections(int port, size_t count, size_t addresses, int network, const std::string& opening,
                     const std::string& trickle, std::chrono::milliseconds every, std::atomic<int64_t>& cut,
                     Figures& figures) {
    std::vector<pollfd> held(count, pollfd{-1, POLLIN, 0});
    while (!figures.stopping) {
        for (size_t i = 0; i < count; ++i) {
            if (held[i].fd >= 0) continue;
            held[i].fd = Connect(Loopback(2, network, static_cast<int>(i % addresses) + 1), port, false);
            held[i].events = POLLIN;
            if (held[i].fd >= 0 && !opening.empty()) send(held[i].fd, opening.data(), opening.size(), MSG_NOSIGNAL);
        }
        const auto until = Clock::now() + every;
        while (Clock::now() < until && !figures.stopping) {
            if (poll(held.data(), held.size(), 50) <= 0) continue;
            for (pollfd& connection : held) {
                if (connection.fd < 0 || connection.revents == 0) continue;
                char bytes[512];
                if (recv(connection.fd, bytes, sizeof bytes, MSG_DONTWAIT) > 0) continue;
                close(connection.fd);
                connection.fd = -1;
                if (figures.measuring) ++cut;
            }
        }
        if (trickle.empty()) continue;
        for (pollfd& connection : held)
            if (connection.fd >= 0) send(connection.fd, trickle.data(), trickle.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }
    for (pollfd& connection : held)
        if (connection.fd >= 0) close(connection.fd);
}

// One connection after another from one address, each sending `head` and then `piece` until
// `limit` bytes or the service stops reading, then `tail`, and waiting briefly for an answer.
void Flood(int port, const std::string& head, const std::string& piece, const std::string& tail, size_t limit,
           std::atomic<int64_t>& requests, Figures& figures) {
    while (!figures.stopping) {
        const int fd = Connect(Loopback(3, 0, 1), port);
        if (fd < 0) {
            std::this_thread::sleep_for(10ms);
            continue;
        }
        bool open = SendAll(fd, head);
        for (size_t sent = 0; open && sent < limit && !figures.stopping; sent += piece.size())
            open = SendAll(fd, piece);
        if (open) SendAll(fd, tail);
        std::string pending;
        ReadAnswer(fd, pending);
        close(fd);
        if (figures.measuring) ++requests;
    }
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

void BM_RedeemUnderAttack(benchmark::State& state) {
    const auto honestTotal =
        static_cast<size_t>((kQuietTime + kWarmUp + kMeasured + 2s) / kHonestInterval) * kHonestPlayers;
    ServiceProcess service(honestTotal);
    const int port = service.port();
    Figures figures;
    double peakMb = 0;
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (size_t player = 0; player < kHonestPlayers; ++player)
            threads.emplace_back(HonestPlayer, std::cref(service), player, std::ref(figures));
        std::this_thread::sleep_for(200ms);
        figures.phase = kQuiet;
        std::this_thread::sleep_for(kQuietTime);
        figures.phase = kUnmeasured;
        threads.emplace_back(HeldConnections, port, kIdleConnections, kIdleAddresses, 0, "", "", 1000ms,
                             std::ref(figures.idleReconnects), std::ref(figures));
        threads.emplace_back(HeldConnections, port, kSlowlorisConnections, kSlowlorisAddresses, 1,
                             "POST " + GiftServer::REDEEM_PATH + " HTTP/1.1\r\nHost: x\r\n", "a", 500ms,
                             std::ref(figures.slowlorisCut), std::ref(figures));
        const std::string chunkedHead = "POST " + GiftServer::REDEEM_PATH +
                                        " HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
                                        "Transfer-Encoding: chunked\r\n\r\n";
        const std::string chunk = "10000\r\n" + std::string(0x10000, ' ') + "\r\n";
        const std::string headerLine = "X-Flood: " + std::string(1000, 'a') + "\r\n";
        for (size_t i = 0; i < kFloodConnections; ++i) {
            threads.emplace_back(Flood, port, chunkedHead, chunk, "0\r\n\r\n", kChunkedBodyBytes,
                                 std::ref(figures.chunkedRequests), std::ref(figures));
            threads.emplace_back(Flood, port, "GET / HTTP/1.1\r\nHost: x\r\n", headerLine, "\r\n", kHeaderFloodBytes,
                                 std::ref(figures.headerRequests), std::ref(figures));
        }
        std::this_thread::sleep_for(kWarmUp);
        figures.phase = kAttacked;
        figures.measuring = true;
        const Clock::time_point began = Clock::now();
        while (Clock::now() - began < kMeasured) {
            peakMb = std::max(peakMb, service.ResidentMb());
            std::this_thread::sleep_for(100ms);
        }
        figures.measuring = false;
        figures.phase = kUnmeasured;
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - began).count());
        figures.stopping = true;
        for (std::thread& thread : threads) thread.join();
    }
    state.counters["quiet_p50_ms"] = Percentile(figures.honestMs[kQuiet], 0.50);
    state.counters["quiet_p99_ms"] = Percentile(figures.honestMs[kQuiet], 0.99);
    state.counters["honest_p50_ms"] = Percentile(figures.honestMs[kAttacked], 0.50);
    state.counters["honest_p99_ms"] = Percentile(figures.honestMs[kAttacked], 0.99);
    state.counters["honest_done"] = static_cast<double>(figures.honestMs[kAttacked].size());
    state.counters["honest_failed"] = static_cast<double>(figures.honestFailed[kAttacked]);
    state.counters["peak_rss_mb"] = peakMb;
    state.counters["idle_cut"] = static_cast<double>(figures.idleReconnects);
    state.counters["slowloris_cut"] = static_cast<double>(figures.slowlorisCut);
    state.counters["chunked_floods"] = static_cast<double>(figures.chunkedRequests);
    state.counters["header_floods"] = static_cast<double>(figures.headerRequests);
}

BENCHMARK(BM_RedeemUnderAttack)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
