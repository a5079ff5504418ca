/*
 * Stores each key's tokens as of its last request and adds what the elapsed time earned when the
 * key asks again, so no timer runs.
 */
#include "service/RateLimiter.h"

#include <algorithm>

namespace {

constexpr auto kSweepInterval = std::chrono::seconds(60);

double Seconds(RateLimiter::Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

}  // namespace

RateLimiter::RateLimiter(double perMinute, double burst) : perSecond_(perMinute / 60.0), burst_(std::max(burst, 1.0)) {}

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
    if (perSecond_ <= 0) return true;
    const std::lock_guard lock(mutex_);
    if (now - swept_ >= kSweepInterval) ForgetFullBuckets(now);
    auto [it, added] = buckets_.try_emplace(key, Bucket{burst_, now});
    Bucket& bucket = it->second;
    // With a burst of 5 at 30 a minute, 0.2 tokens grow to 1.2 after two seconds: one request
    // passes and 0.2 remain.
    bucket.tokens = std::min(burst_, bucket.tokens + Seconds(now - bucket.updated) * perSecond_);
    bucket.updated = now;
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

void RateLimiter::ForgetFullBuckets(Clock::time_point now) {
    // A full bucket equals the one try_emplace would make anew, so dropping it changes no answer.
    std::erase_if(buckets_, [&](const auto& entry) {
        return entry.second.tokens + Seconds(now - entry.second.updated) * perSecond_ >= burst_;
    });
    swept_ = now;
}
