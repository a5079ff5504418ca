#pragma once
#include <memory>
#include <vector>

#include "engine/advert/AdPrivacyController.h"
#include "engine/advert/AdSdkConfig.h"
#include "engine/advert/RewardVideoAd.h"
#include "engine/advert/RewardVideoRequest.h"
#include "engine/advert/UserAction.h"
#include "engine/advert/UserActionListener.h"

namespace engine {

// The rewarded-video advertising SDK as the game sees it: exactly the calls the advert manager
// makes. A platform provides it; the desktop game ships StandInRewardVideoSdk. Called on the
// main thread; the callbacks may come on any thread.
class RewardVideoSdk {
public:
    virtual ~RewardVideoSdk() = default;

    // No completion callback: IsInitialised tells. Throws when the configuration is refused.
    virtual void Init(const AdSdkConfig& config, std::shared_ptr<AdPrivacyController> controller) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void RequestPermissionIfNecessary() = 0;
    virtual std::shared_ptr<RewardVideoAd> CreateRewardVideoAd(const RewardVideoRequest& request) = 0;
    virtual void ReportUserActions(std::vector<UserAction> actions, std::shared_ptr<UserActionListener> listener) = 0;
};

}  // namespace engine
