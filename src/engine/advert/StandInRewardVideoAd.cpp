/*
 * Acts out a rewarded video: nothing is fetched, and an ad space id above 0 counts as loaded. Each
 * outcome becomes work posted to the worker thread, where the listener is called under the mutex.
 * The posted work owns the ad through shared_from_this, so the ad must be held by a shared_ptr;
 * the ad holds the thread only weakly, and falls silent once that is gone.
 */
#include "engine/advert/StandInRewardVideoAd.h"

#include <utility>

#include "engine/advert/StandInVideoScreen.h"

namespace engine {

StandInRewardVideoAd::StandInRewardVideoAd(RewardVideoRequest request, std::weak_ptr<WorkerThread> thread,
                                           StandInVideoScreen* screen, float videoSeconds)
    : request_(std::move(request)), thread_(std::move(thread)), screen_(screen), videoSeconds_(videoSeconds) {}

void StandInRewardVideoAd::SetLoadListener(std::shared_ptr<RewardVideoLoadListener> listener) {
    std::lock_guard lock(mutex_);
    loadListener_ = std::move(listener);
}

void StandInRewardVideoAd::SetShowListener(std::shared_ptr<RewardVideoPlayListener> listener) {
    std::lock_guard lock(mutex_);
    showListener_ = std::move(listener);
}

void StandInRewardVideoAd::LoadAd() {
    const auto thread = thread_.lock();
    if (!thread) return;
    thread->Post([self = shared_from_this()] {
        // Held while calling back, so that Dispose, once returned, is never followed by a callback.
        std::lock_guard lock(self->mutex_);
        if (self->disposed_ || !self->loadListener_) return;
        if (self->request_.adSpaceId <= 0) {
            self->loadListener_->OnError(kUnknownAdSpace, std::nullopt);
            return;
        }
        self->loaded_ = true;
        self->loadListener_->OnRewardVideoAdLoad(self);
        self->loadListener_->OnRewardVideoCached(self);
    });
}

void StandInRewardVideoAd::ShowAd() {
    bool playable;
    {
        std::lock_guard lock(mutex_);
        playable = loaded_ && !disposed_;
    }
    // An ad not loaded, or without a screen, ends in OnVideoError; a disposed one comes this way
    // too, but the work CallBack posts then stays quiet.
    if (!playable || !screen_) {
        CallBack([](RewardVideoPlayListener& listener, const auto& ad) { listener.OnVideoError(ad); });
        return;
    }
    screen_->Play(shared_from_this(), videoSeconds_);
    CallBack([](RewardVideoPlayListener& listener, const auto& ad) { listener.OnAdShow(ad); });
}

void StandInRewardVideoAd::Dispose() {
    std::lock_guard lock(mutex_);
    disposed_ = true;
}

bool StandInRewardVideoAd::disposed() const {
    std::lock_guard lock(mutex_);
    return disposed_;
}

void StandInRewardVideoAd::PlayedToEnd() {
    // A second report must not grant the reward twice.
    if (completed_) return;
    completed_ = true;
    CallBack([rewardName = request_.rewardName, rewardCount = request_.rewardCount](RewardVideoPlayListener& listener,
                                                                                    const auto& ad) {
        listener.OnVideoComplete(ad);
        listener.OnRewardVerify(ad, true, rewardCount, rewardName, 0, "");
    });
}

void StandInRewardVideoAd::ClosedByPlayer() {
    // Whether the video was skipped is settled now, before posting. The worker keeps the order of
    // posting, so a finished video's completion and reward reach the listener before its close.
    CallBack([skipped = !completed_](RewardVideoPlayListener& listener, const auto& ad) {
        if (skipped) listener.OnSkippedVideo(ad);
        listener.OnAdClose(ad);
    });
}

void StandInRewardVideoAd::CallBack(PlayCall call) {
    const auto thread = thread_.lock();
    if (!thread) return;
    thread->Post([self = shared_from_this(), call = std::move(call)] {
        std::lock_guard lock(self->mutex_);
        // Checked when the work runs, not when it is posted: a Dispose in between silences it, and
        // a listener set in between is the one called.
        if (self->disposed_ || !self->showListener_) return;
        call(*self->showListener_, self);
    });
}

}  // namespace engine
