#pragma once
#include <memory>
#include <optional>
#include <string>

namespace engine {

class RewardVideoAd;

// Hears how loading a rewarded video went. The SDK calls it on a thread of its own.
class RewardVideoLoadListener {
public:
    virtual ~RewardVideoLoadListener() = default;

    // The message may be absent.
    virtual void OnError(int code, std::optional<std::string> message) = 0;
    virtual void OnRewardVideoCached(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
};

}  // namespace engine
