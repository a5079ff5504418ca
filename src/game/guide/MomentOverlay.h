#pragma once
#include <optional>
#include <utility>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Polygon.h"
#include "engine/Text.h"
#include "game/guide/MomentQueue.h"

// Shows the queued moments one after another: a banner in the display face with its lines, or for
// a shop draw the item on a card framed in its grade colour with its seal, over a burst of light as
// large, as many-rayed and (for a draw) in the colour the moment is worth. The burst blooms open,
// the moment stands, and it fades out over the last FADE_SECONDS of its MOMENT_SECONDS; frames
// are asked for only while it moves. It is drawn from labels and polygons only, so it never takes
// the pointer. The scene builds one on the stage and one on the home card.
class MomentOverlay : public engine::Behaviour {
public:
    static constexpr float MOMENT_SECONDS = 1.8f;
    static constexpr float FADE_SECONDS = 0.4f;
    static constexpr float BLOOM_SECONDS = 0.25f;

    // A banner with the lines under it.
    struct BannerFace {
        engine::GameObject* root = nullptr;
        engine::Text* banner_Txt = nullptr;
        engine::Text* detail_Txt = nullptr;
        engine::Text* note_Txt = nullptr;  // may be null: the stage's moments have no note
    };
    // A drawn item's card: its frame, its seal (a label on a plate of the grade's colour), its name
    // and its grade.
    struct CardFace {
        engine::GameObject* root = nullptr;
        engine::Polygon* edge = nullptr;
        engine::Text* seal_Txt = nullptr;
        engine::Text* name_Txt = nullptr;
        engine::Text* grade_Txt = nullptr;
    };

    void Update() override;

    // Set by the scene.
    MomentQueue* queue = nullptr;
    engine::GameObject* root = nullptr;
    BannerFace banner;
    std::optional<CardFace> card;  // none where no draw is shown
    engine::Polygon* burst = nullptr;
    float burstRadius = 0;  // of a moment worth 0
    float burstReach = 0;   // what a moment worth 1 adds to it
    engine::Color burstLight;
    // What a moment waits to be gone before it shows (the stage's rising damage numbers), so that
    // it never stands over them.
    std::vector<const engine::GameObject*> yieldTo;

    // How opaque a moment is `age` seconds after it showed.
    static float Opacity(float age);
    // How far the burst has opened `age` seconds after it showed, 0 to 1.
    static float Bloom(float age);
    // Seconds from `age` to the moment's next change of look: 0 while it blooms or fades.
    static float NextChange(float age);

private:
    bool Yielding() const;
    void Begin(const MomentQueue::Moment& moment);
    void ShowBanner(const MomentQueue::Moment& moment);
    void ShowCard(const MomentQueue::Moment& moment, const MomentQueue::Drawn& drawn);
    void Light(float worth, engine::Color color);
    void Capture(engine::GameObject& object);
    void Show(float age);

    std::optional<float> age_;
    // The burst's size and rays for the moment on show.
    float radius_ = 0;
    int rays_ = 0;
    // Every colour of what shows and its own opacity, which the fade scales.
    std::vector<std::pair<engine::Color*, float>> colours_;
};
