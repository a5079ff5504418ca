/*
 * Refills are worked out on demand, with no timer: Allow finds the key's bucket, adds the tokens
 * earned since its last request, then takes one or counts a drop. The map and the recency list
 * change together under one mutex, which Find needs its caller to hold.
 */
#include "service/RateLimiter.h"

#include <algorithm>

namespace {

double Seconds(RateLimiter::Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

}  // namespace

RateLimiter::RateLimiter(double perMinute, double burst, size_t keys)
    : perSecond_(perMinute / 60.0), burst_(std::max(burst, 1.0)), keys_(std::max<size_t>(keys, 1)) {}

RateLimiter::Bucket& RateLimiter::Find(const std::string& key, Clock::time_point now) {
    const auto found = buckets_.find(key);
    if (found != buckets_.end()) {
        uses_.splice(uses_.begin(), uses_, found->second.use);
        return found->second;
    }
    if (buckets_.size() >= keys_) {
        // The map entry goes first, since pop_back destroys the very string it is looked up by.
        buckets_.erase(uses_.back());
        uses_.pop_back();
    }
    uses_.push_front(key);
    return buckets_.emplace(key, Bucket{burst_, now, uses_.begin()}).first->second;
}

bool RateLimiter::Allow(const std::string& key, Clock::time_point now) {
    if (perSecond_ <= 0) return true;
    const std::lock_guard lock(mutex_);
    Bucket& bucket = Find(key, now);
    // At 30 a minute, 0.2 tokens become 0.7 after one second: still refused, but the 0.7 is kept.
    bucket.tokens = std::min(burst_, bucket.tokens + Seconds(now - bucket.updated) * perSecond_);
    bucket.updated = now;
    if (bucket.tokens < 1.0) {
        ++drops_;
        return false;
    }
    bucket.tokens -= 1.0;
    return true;
}

size_t RateLimiter::Keys() const {
    const std::lock_guard lock(mutex_);
    return buckets_.size();
}

uint64_t RateLimiter::Drops() const {
    const std::lock_guard lock(mutex_);
    return drops_;
}
