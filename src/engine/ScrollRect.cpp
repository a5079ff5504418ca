#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/FrameDemand.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

float ScrollRect::maxScroll() const {
    if (!content) return 0;
    // Short content yields 0, so clamp's bounds stay ordered.
    return std::max(0.0f, content->rect.h - gameObject().rect.h);
}

void ScrollRect::ScrollBy(float delta) { scroll = std::clamp(scroll + delta, 0.0f, maxScroll()); }

bool ScrollRect::AtEndToward(float speed) const {
    return (speed < 0 && scroll <= 0) || (speed > 0 && scroll >= maxScroll());
}

void ScrollRect::Fling(float speed) {
    const bool still = std::fabs(speed) < kStopSpeed || AtEndToward(speed);
    speed_ = still ? 0 : std::clamp(speed, -kTopSpeed, kTopSpeed);
    if (speed_ != 0) FrameDemand::Within(0);
}

// The speed falls as e^(-t / kCoastSeconds) and a frame moves the list by what that curve covers
// in it, whatever the frame's length: at any frame rate a coast ends within kStopSpeed x
// kCoastSeconds of the same place.
void ScrollRect::Update() {
    if (speed_ == 0) return;
    const float kept = std::exp(-Time::deltaTime() / kCoastSeconds);
    ScrollBy(speed_ * kCoastSeconds * (1 - kept));
    speed_ *= kept;
    if (AtEndToward(speed_) || std::fabs(speed_) < kStopSpeed) speed_ = 0;
    if (speed_ != 0) FrameDemand::Within(0);
}

}  // namespace engine
