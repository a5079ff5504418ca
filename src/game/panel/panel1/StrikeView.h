#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"

// The stage's view of a battle's strikes: a thin gauge filling towards the next strike, each
// strike's damage rising from the enemy and fading, the report's plate while a report stands, and
// the hero's name. BattlePanel drives it every frame it fights; the scene wires its controls.
class StrikeView {
public:
    // Moves the rising number on by the frame's time; called before the frame's strike, so that a
    // number starts from the enemy.
    void Rise(float deltaTime);
    // A strike of that damage, a kill or not: its number starts rising, and the listeners hear of it.
    void Strike(int32_t damage, bool killed);
    // Told of every strike after its number starts: the stage's motion and sound follow them.
    void AddStrikeListener(std::function<void(int32_t damage, bool killed)> listener) {
        strikeListeners.push_back(std::move(listener));
    }
    // The frame's look: `timer` of `interval` seconds gone towards the next strike, the report now
    // shown and the hero's name.
    void Show(float timer, float interval, const std::string& report, const std::string& heroName);

    // Set by the scene.
    engine::Scrollbar* rhythm_scrollbar = nullptr;
    engine::Text* damage_Txt = nullptr;
    engine::GameObject* report_plate = nullptr;
    engine::Text* hero_name_Txt = nullptr;

    // The gauge moves in this many steps per strike, so the stage stands still between them.
    static constexpr int kRhythmSteps = 16;
    static constexpr float kDamageSeconds = 0.9f;  // how long a damage number rises and fades
    static constexpr float kDamageRise = 120;      // canvas units it rises in that time

private:
    std::vector<std::function<void(int32_t damage, bool killed)>> strikeListeners;
    std::optional<float> damageRest;  // the number's top where it starts rising
    float damageAge = 0;
    // The times the gauge's step shown began and ends, in the strike's time, and that time's length.
    float stepFrom = 0;
    float stepTo = 0;
    float stepInterval = 0;
};
