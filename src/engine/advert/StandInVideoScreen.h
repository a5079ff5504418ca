#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Text.h"

namespace engine {

class StandInRewardVideoAd;

// The stand-in SDK's "video": an overlay with a countdown in game time and a close button; closing
// before the end is a skip. The scene builds it hidden and hands it to the stand-in SDK.
class StandInVideoScreen : public Behaviour {
public:
    // Shows the overlay and starts the countdown for this ad.
    void Play(std::shared_ptr<StandInRewardVideoAd> ad, float seconds);
    // The player's close: a skip before the end; hides the overlay.
    void Close();

    void Awake() override;
    void Update() override;

    // Set by the scene.
    Text* countdown_Txt = nullptr;
    Button* close_Btn = nullptr;

private:
    void ShowRemaining();
    void Hide();

    std::shared_ptr<StandInRewardVideoAd> ad_;
    float remaining_ = 0;
};

}  // namespace engine
