#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

// The service's counters for an operator's monitoring, in the Prometheus text format: requests
// answered by status and outcome, a histogram of their latency, and the gauges the server reads
// at each scrape (open connections, database connections in use, limiter keys and drops).
// GiftServer counts every answer into it and serves it at /metrics; thread-safe.
class ServiceMetrics {
public:
    // What the server reads at the moment of a scrape.
    struct Gauges {
        size_t openConnections = 0;
        size_t refusedConnections = 0;
        size_t databaseInUse = 0;
        size_t databaseMax = 0;
        size_t addressKeys = 0;
        size_t characterKeys = 0;
        uint64_t addressDrops = 0;
        uint64_t characterDrops = 0;
    };

    void Answered(int status, std::string_view outcome, std::chrono::microseconds latency);
    std::string Text(const Gauges& gauges) const;

private:
    // Upper bounds of the latency buckets, in seconds.
    static constexpr std::array<double, 12> kBuckets = {0.001, 0.0025, 0.005, 0.01, 0.025, 0.05,
                                                        0.1,   0.25,   0.5,   1,    2.5,   5};

    mutable std::mutex mutex_;
    std::map<std::pair<int, std::string>, uint64_t> answered_;
    std::array<uint64_t, kBuckets.size()> buckets_{};
    uint64_t count_ = 0;
    double seconds_ = 0;
};
