/*
 * Moves a panel by the change in an offset, which starts at the full rise on enabling, shrinks
 * with each update and stops at zero.
 */
#include "scene/PanelReveal.h"

#include "engine/FrameDemand.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void PanelReveal::Play(float seconds, float rise) {
    seconds_ = seconds;
    rise_ = rise;
}

void PanelReveal::OnEnable() {
    age_ = 0;
    MoveTo(rise_);
}

void PanelReveal::Update() {
    if (offset_ == 0) return;
    age_ += engine::Time::deltaTime();
    // Also catches a zero duration, so the division below never runs with it.
    if (age_ >= seconds_) {
        Finish();
        return;
    }
    // Eases out: quick at first, settling into place.
    const float left = 1 - age_ / seconds_;
    // Halfway through, left is 0.5 and a quarter of the rise remains.
    MoveTo(rise_ * left * left);
    engine::FrameDemand::Within(0);
}

void PanelReveal::Finish() { MoveTo(0); }

void PanelReveal::SettleAll(engine::Scene& scene) {
    scene.ForEachObject([](engine::GameObject& object) {
        if (auto* reveal = object.GetComponent<PanelReveal>()) reveal->Finish();
    });
}

void PanelReveal::MoveTo(float offset) {
    gameObject().rect.y += offset - offset_;
    offset_ = offset;
}
