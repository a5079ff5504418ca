/*
 * Turns a battle's timing into a stepped gauge and a number that rises and fades. Strike resets
 * the number's place, opacity and age, Rise moves it on until its time is up, and Show sets the
 * gauge.
 */
#include "game/panel/panel1/StrikeView.h"

#include <algorithm>
#include <cmath>

#include "engine/FrameDemand.h"

void StrikeView::Strike(int32_t damage, bool killed) {
    engine::GameObject& number = damage_Txt->gameObject();
    // The resting place is read once, before Rise has moved the number; later strikes would
    // otherwise start from wherever the last one stopped.
    if (!damageRest) damageRest = number.rect.y;
    number.rect.y = *damageRest;
    damage_Txt->text = std::to_string(damage);
    damage_Txt->color.a = 1;
    damageAge = 0;
    number.SetActive(true);
    for (const auto& listener : strikeListeners) listener(damage, killed);
}

void StrikeView::Show(float timer, float interval, const std::string& report, const std::string& heroName) {
    // The gauge is worked out again only when the time has left its step.
    if (timer < stepFrom || timer >= stepTo || interval != stepInterval) {
        // With 0.5 of 2 seconds gone, the share is 0.25, the step 4 and the gauge 4/16, which
        // stands until 0.625 seconds.
        const float share = std::clamp(timer / interval, 0.0f, 1.0f);
        const float steps = std::floor(share * kRhythmSteps);
        rhythm_scrollbar->size = steps / kRhythmSteps;
        stepFrom = steps / kRhythmSteps * interval;
        stepTo = (steps + 1) / kRhythmSteps * interval;
        stepInterval = interval;
    }
    // The gauge's next step.
    engine::FrameDemand::Within(stepTo - timer);
    report_plate->SetActive(!report.empty());
    if (hero_name_Txt->text != heroName) hero_name_Txt->text = heroName;
}

void StrikeView::Rise(float deltaTime) {
    engine::GameObject& number = damage_Txt->gameObject();
    if (!number.activeSelf()) return;
    damageAge += deltaTime;
    if (damageAge >= kDamageSeconds) {
        number.SetActive(false);
        return;
    }
    // Eases out: quick at first, settling as it fades.
    const float t = damageAge / kDamageSeconds;
    // Halfway through, the number is 90 of its 120 units up with opacity 0.75.
    number.rect.y = *damageRest - kDamageRise * (1 - (1 - t) * (1 - t));
    damage_Txt->color.a = 1 - t * t;
    engine::FrameDemand::Within(0);
}
