#pragma once
#include <memory>
#include <string>

namespace engine {

class RewardVideoAd;

// Hears what happens while a rewarded video plays. The SDK calls it on a thread of its own;
// video complete comes once for a video played to its end, never for a skipped one.
class RewardVideoPlayListener {
public:
    virtual ~RewardVideoPlayListener() = default;

    virtual void OnAdShow(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnAdClose(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnVideoComplete(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnVideoError(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnRewardVerify(std::shared_ptr<RewardVideoAd> ad, bool rewardVerify, int rewardAmount,
                                std::string rewardName, int code, std::string msg) = 0;
    virtual void OnSkippedVideo(std::shared_ptr<RewardVideoAd> ad) = 0;
    virtual void OnAdVideoBarClick(std::shared_ptr<RewardVideoAd> ad) = 0;
};

}  // namespace engine
