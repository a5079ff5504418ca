#pragma once
#include <functional>
#include <memory>
#include <mutex>

#include "engine/WorkerThread.h"
#include "engine/advert/RewardVideoAd.h"
#include "engine/advert/RewardVideoRequest.h"

namespace engine {

class StandInVideoScreen;

// A rewarded video of the stand-in SDK: loads and calls back on the SDK's thread, plays on the
// stand-in video screen; once disposed it calls back no more. The stand-in SDK makes it.
class StandInRewardVideoAd : public RewardVideoAd, public std::enable_shared_from_this<StandInRewardVideoAd> {
public:
    static constexpr int kAdType = 1;
    // The load error for an ad space the service does not know; it comes without a message.
    static constexpr int kUnknownAdSpace = 40004;

    StandInRewardVideoAd(RewardVideoRequest request, std::weak_ptr<WorkerThread> thread, StandInVideoScreen* screen,
                         float videoSeconds);

    void SetLoadListener(std::shared_ptr<RewardVideoLoadListener> listener) override;
    void LoadAd() override;
    void SetShowListener(std::shared_ptr<RewardVideoPlayListener> listener) override;
    // An ad not yet loaded reports a video error instead of playing.
    void ShowAd() override;
    void Dispose() override;
    int GetAdType() const override { return kAdType; }

    bool disposed() const;

    // The video screen reports, on the main thread: the video reached its end (video complete
    // and the reward's verification, once), or the player closed it (a skip first if it had not
    // reached its end).
    void PlayedToEnd();
    void ClosedByPlayer();

private:
    using PlayCall = std::function<void(RewardVideoPlayListener&, const std::shared_ptr<RewardVideoAd>&)>;
    // Runs the call on the SDK's thread, unless the ad is disposed by then.
    void CallBack(PlayCall call);

    const RewardVideoRequest request_;
    const std::weak_ptr<WorkerThread> thread_;
    StandInVideoScreen* const screen_;
    const float videoSeconds_;

    // Under mutex_: set on the main thread, read on the SDK's.
    mutable std::mutex mutex_;
    std::shared_ptr<RewardVideoLoadListener> loadListener_;
    std::shared_ptr<RewardVideoPlayListener> showListener_;
    bool disposed_ = false;
    bool loaded_ = false;
    // The main thread's own.
    bool completed_ = false;
};

}  // namespace engine
