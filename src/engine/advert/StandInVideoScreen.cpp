/*
 * Counts a video down and tells its ad how it ended. Play takes hold of the ad and shows the
 * overlay, and Update lowers the time left. At zero the ad hears of the end, but the overlay stays
 * up until it is closed or the ad is disposed.
 */
#include "engine/advert/StandInVideoScreen.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/FrameDemand.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/advert/StandInRewardVideoAd.h"

namespace engine {

namespace {
constexpr const char* kPlaying = "广告播放中，{0} 秒后获得奖励";
constexpr const char* kFinished = "奖励已获得，可以关闭";
}  // namespace

void StandInVideoScreen::Play(std::shared_ptr<StandInRewardVideoAd> ad, float seconds) {
    ad_ = std::move(ad);
    remaining_ = seconds;
    gameObject().SetActive(true);
    ShowRemaining();
}

void StandInVideoScreen::Close() {
    // The ad must hear of the close before Hide lets go of it.
    if (ad_) ad_->ClosedByPlayer();
    Hide();
}

void StandInVideoScreen::Awake() {
    close_Btn->AddListener([this] { Close(); });
}

void StandInVideoScreen::Update() {
    if (!ad_ || ad_->disposed()) {
        Hide();
        return;
    }
    // Once the time is up, this return keeps later frames from reporting the end again.
    if (remaining_ <= 0) return;
    remaining_ -= Time::deltaTime();
    if (remaining_ <= 0) ad_->PlayedToEnd();
    ShowRemaining();
    // The countdown shows whole seconds: the next frame when the next one begins.
    if (remaining_ > 0) FrameDemand::Within(remaining_ - std::floor(remaining_));
}

void StandInVideoScreen::ShowRemaining() {
    if (remaining_ <= 0) {
        countdown_Txt->text = kFinished;
        return;
    }
    std::string text = kPlaying;
    // Rounded up: 4.2 seconds left show as 5, and 4 appears once 4.0 is reached.
    text.replace(text.find("{0}"), 3, std::to_string(static_cast<int>(std::ceil(remaining_))));
    countdown_Txt->text = text;
}

void StandInVideoScreen::Hide() {
    ad_.reset();
    gameObject().SetActive(false);
}

}  // namespace engine
