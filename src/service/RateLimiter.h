#pragma once
#include <chrono>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <unordered_map>

// A bucket per key (an address, a character) that refills at a steady rate up to a burst: a key
// may make `burst` requests at once and then `perMinute` a minute. The redeemer asks it before
// any work, so a brute force of codes from one place is slowed to a crawl. It remembers at most
// `keys` keys, forgetting the one unused longest to make room (a forgotten key starts full again),
// so a flood of new addresses costs bounded memory. Thread-safe.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    // A rate of zero lets everything through.
    RateLimiter(double perMinute, double burst, size_t keys);

    // Takes one request from the key's bucket; false when it is empty.
    bool Allow(const std::string& key, Clock::time_point now = Clock::now());
    size_t Keys() const;
    // Requests refused since the start.
    uint64_t Drops() const;

private:
    struct Bucket {
        double tokens;
        Clock::time_point updated;
        std::list<std::string>::iterator use;  // its place in uses_
    };

    Bucket& Find(const std::string& key, Clock::time_point now);

    double perSecond_;
    double burst_;
    size_t keys_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    std::list<std::string> uses_;  // most recently used first
    uint64_t drops_ = 0;
};
