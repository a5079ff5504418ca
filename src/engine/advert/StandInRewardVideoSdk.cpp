/*
 * Checks the advert configuration, makes the ads and answers reports of user actions. The ads and
 * the reports share one worker thread, on which the listeners hear their answers.
 */
#include "engine/advert/StandInRewardVideoSdk.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/advert/StandInRewardVideoAd.h"

namespace engine {

StandInRewardVideoSdk::StandInRewardVideoSdk(StandInVideoScreen* screen, float videoSeconds)
    : screen_(screen), videoSeconds_(videoSeconds), thread_(std::make_shared<WorkerThread>(kCallBackTimeout)) {}

void StandInRewardVideoSdk::Init(const AdSdkConfig& config, std::shared_ptr<AdPrivacyController> /*controller*/) {
    if (config.mediaId <= 0) throw std::invalid_argument("advert configuration: the media id is missing");
    if (config.mediaKey.empty()) throw std::invalid_argument("advert configuration: the media key is missing");
    if (config.clientId.empty()) throw std::invalid_argument("advert configuration: the client id is missing");
    // Set only after all three checks have passed: a first Init that throws leaves IsInitialised
    // false.
    initialised_.store(true);
}

std::shared_ptr<RewardVideoAd> StandInRewardVideoSdk::CreateRewardVideoAd(const RewardVideoRequest& request) {
    // The ad derives from enable_shared_from_this, so a shared pointer must own it from the start.
    return std::make_shared<StandInRewardVideoAd>(request, thread_, screen_, videoSeconds_);
}

void StandInRewardVideoSdk::ReportUserActions(std::vector<UserAction> actions,
                                              std::shared_ptr<UserActionListener> listener) {
    thread_->Post([actions = std::move(actions), listener = std::move(listener)] {
        // An empty report passes and succeeds; a single action with a time of 0 or less fails the
        // whole report.
        const bool timed =
            std::all_of(actions.begin(), actions.end(), [](const UserAction& action) { return action.actionTime > 0; });
        if (timed) {
            listener->OnSuccess();
        } else {
            listener->OnError(kActionWithoutTime, "an action has no time");
        }
    });
}

}  // namespace engine
