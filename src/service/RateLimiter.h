#pragma once
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

// A bucket per key (an address, a character) that refills at a steady rate up to a burst: a key
// may make `burst` requests at once and then `perMinute` a minute. The redeemer asks it before
// any work, so a brute force of codes from one place is slowed to a crawl. Thread-safe; keys idle
// long enough to be full again are forgotten.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // A rate of zero lets everything through.
    RateLimiter(double perMinute, double burst);

    // Takes one request from the key's bucket; false when it is empty.
    bool Allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
    };

    void ForgetFullBuckets(Clock::time_point now);

    double perSecond_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point swept_{};
};
