#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/WorkerThread.h"
#include "engine/advert/RewardVideoSdk.h"

namespace engine {

class StandInVideoScreen;

// The desktop game's advertising SDK: no network, no device data, a "video" is a countdown on the
// stand-in video screen; like a real SDK it calls back on a thread of its own. The scene makes it
// for the advert manager.
class StandInRewardVideoSdk : public RewardVideoSdk {
public:
    // The error of a report whose actions carry no time.
    static constexpr int kActionWithoutTime = 40002;
    // The longest one of its calls back may take to come.
    static constexpr std::chrono::milliseconds kCallBackTimeout{5000};

    StandInRewardVideoSdk(StandInVideoScreen* screen, float videoSeconds);

    // Refuses a configuration without a media id, a media key or a client id (the error names
    // what is missing, never a value). It reads no device data, so it asks the controller nothing.
    void Init(const AdSdkConfig& config, std::shared_ptr<AdPrivacyController> controller) override;
    bool IsInitialised() const override { return initialised_.load(); }
    // The desktop has no permission to ask for.
    void RequestPermissionIfNecessary() override {}
    std::shared_ptr<RewardVideoAd> CreateRewardVideoAd(const RewardVideoRequest& request) override;
    void ReportUserActions(std::vector<UserAction> actions, std::shared_ptr<UserActionListener> listener) override;

    std::thread::id threadId() const { return thread_->id(); }

private:
    StandInVideoScreen* const screen_;
    const float videoSeconds_;
    std::atomic<bool> initialised_{false};
    // Last, so that it stops before the rest goes; ads hold it weakly.
    std::shared_ptr<WorkerThread> thread_;
};

}  // namespace engine
