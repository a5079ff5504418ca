#include "game/guide/MomentOverlay.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/FrameDemand.h"
#include "engine/Time.h"

namespace {

// A star of `rays` points about (cx, cy), its points at `outer` and its notches at `inner`.
std::vector<engine::Point> Star(float cx, float cy, float outer, float inner, int rays) {
    std::vector<engine::Point> points;
    for (int i = 0; i < 2 * rays; ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(rays);
        const float r = i % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::sin(angle), cy - r * std::cos(angle)});
    }
    return points;
}

}  // namespace

float MomentOverlay::Opacity(float age) {
    if (age < 0 || age >= MOMENT_SECONDS) return 0;
    return std::min(1.0f, (MOMENT_SECONDS - age) / FADE_SECONDS);
}

void MomentOverlay::Update() {
    if (!age_) {
        std::optional<MomentQueue::Moment> next = queue->Pop();
        if (!next) return;
        Begin(*next);
    } else {
        *age_ += engine::Time::deltaTime();
    }
    if (*age_ >= MOMENT_SECONDS) {
        age_.reset();
        root->SetActive(false);
        if (!queue->Empty()) engine::FrameDemand::Within(0);
        return;
    }
    Fade(Opacity(*age_));
    engine::FrameDemand::Within(0);
}

void MomentOverlay::Begin(const MomentQueue::Moment& moment) {
    if (!captured_) {
        bannerAlpha_ = banner_Txt->color.a;
        detailAlpha_ = detail_Txt->color.a;
        burstAlpha_ = burst->color.a;
        captured_ = true;
    }
    age_ = 0;
    banner_Txt->text = moment.banner;
    detail_Txt->text = moment.detail;
    const engine::Rect box = burst->gameObject().rect;
    const float radius = burstRadius * (1 + 0.5f * static_cast<float>(std::clamp(moment.worth, 1, 3) - 1));
    burst->points = Star(box.w / 2, box.h / 2, radius, radius * 0.45f, 8 + 4 * moment.worth);
    root->SetActive(true);
}

void MomentOverlay::Fade(float opacity) {
    banner_Txt->color.a = bannerAlpha_ * opacity;
    detail_Txt->color.a = detailAlpha_ * opacity;
    burst->color.a = burstAlpha_ * opacity;
}
