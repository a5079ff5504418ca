#pragma once
#include <optional>

#include "engine/GameObject.h"
#include "engine/Polygon.h"
#include "engine/Text.h"
#include "game/guide/MomentQueue.h"

// Shows the queued moments on the stage one after another: a banner in the display face, its line
// under it and a burst of light behind them as large as the moment is worth, standing at once and
// fading out over the last FADE_SECONDS of its MOMENT_SECONDS. It is drawn from labels and a polygon only, so it never takes the pointer,
// and it lies under the floating messages. The scene builds it on the stage.
class MomentOverlay : public engine::Behaviour {
public:
    static constexpr float MOMENT_SECONDS = 1.8f;
    static constexpr float FADE_SECONDS = 0.4f;

    void Update() override;

    // Set by the scene.
    MomentQueue* queue = nullptr;
    engine::GameObject* root = nullptr;
    engine::Text* banner_Txt = nullptr;
    engine::Text* detail_Txt = nullptr;
    engine::Polygon* burst = nullptr;
    float burstRadius = 0;  // of a moment worth 1; larger ones grow by half of it a step

    // How opaque a moment is `age` seconds after it showed.
    static float Opacity(float age);

private:
    void Begin(const MomentQueue::Moment& moment);
    void Fade(float opacity);

    std::optional<float> age_;
    // The colours' own opacity, as the scene built them, which the fade scales.
    float bannerAlpha_ = 1, detailAlpha_ = 1, burstAlpha_ = 1;
    bool captured_ = false;
};
