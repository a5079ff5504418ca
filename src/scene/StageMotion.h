#pragma once
#include <cstdint>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Polygon.h"
#include "engine/Rect.h"
#include "engine/Text.h"
#include "scene/EnemyFigure.h"

class BattlePanel;

// The motion of a battle on the stage, in game time: the hero breathes, and lunges at each strike;
// a kill flashes and shakes the enemy, then fades and scatters it, while its coins and its
// experience fly to their counters, and the next enemy walks in; a strike turned aside meets a
// ward before the enemy and throws the hero back. It only moves and tints the stage's shapes; it
// asks for every frame while a strike's motion runs, and at rest only for the frame of the
// breath's next step. The stage builder gives each battle panel one.
class StageMotion : public engine::Behaviour {
public:
    // The motion's shapes on the battle panel's object, wired to its hero, enemy and strikes;
    // a kill's coins fly to `coins` (the balance the battle pays).
    static StageMotion& Build(engine::GameObject& panelObject, BattlePanel& panel, engine::GameObject& hero,
                              EnemyFigure& enemy, const engine::Text* coins);

    void Start() override;
    void Update() override;

    static constexpr float kLungeSeconds = 0.36f;
    static constexpr float kLungeReach = 70;  // canvas units the hero springs forward
    static constexpr float kRecoil = 24;      // canvas units a turned blow throws it back
    static constexpr float kFlashSeconds = 0.16f;
    static constexpr float kShakeSeconds = 0.32f;
    static constexpr float kShake = 12;            // canvas units the enemy shakes either way
    static constexpr float kScatterStart = 0.28f;  // seconds from the kill
    static constexpr float kScatterSeconds = 0.8f;
    static constexpr float kWalkSeconds = 0.5f;
    static constexpr float kWalkDistance = 340;  // canvas units the next enemy walks in from
    static constexpr float kWardSeconds = 0.5f;
    static constexpr float kFlightSeconds = 0.6f;  // a kill's coins and experience to their counters
    static constexpr float kBreathSeconds = 3.2f;
    static constexpr float kBreath = 3;  // canvas units the hero rises and sinks

    // How far the hero stands raised by its breath `time` seconds into a breath, a whole number
    // of canvas units; and the time, at or a little before, of its next step after `time`
    // (beyond the breath's end for a step of the next).
    static float Breath(float time);
    static float NextBreathStep(float time);

private:
    void OnStrike(bool killed);
    void PoseHero();
    void PoseEnemy();
    void PoseWard();
    void PoseTokens();
    // Where an object's top-left corner lies on the panel, from its place on the canvas.
    engine::Point OnPanel(const engine::GameObject& object) const;

    BattlePanel* panel_ = nullptr;
    engine::GameObject* hero_ = nullptr;
    EnemyFigure* enemy_ = nullptr;
    engine::GameObject* ward_ = nullptr;
    engine::GameObject* coin_ = nullptr;
    engine::GameObject* orb_ = nullptr;
    const engine::Text* coins_ = nullptr;
    engine::GameObject* heroPlate_ = nullptr;
    engine::Rect heroRest_;
    engine::Point tokenStart_;

    static constexpr float kBreathMargin = 0.002f;  // seconds a breath's step is asked for early

    float time_ = 0;        // game time the motion has run, within one breath
    float nextBreath_ = 0;  // the breath's next step, in that time
    // Which shapes move this frame; and which moved when last posed.
    struct Moving {
        bool hero = false;
        bool enemy = false;
        bool ward = false;
        bool tokens = false;
    };
    Moving posed_;
    std::optional<float> strikeAge_;  // seconds since the last strike, while its motion runs
    bool killed_ = false;
    std::optional<float> walkAge_;  // seconds since the next enemy came, while it walks in
    bool roundEnded_ = false;
    uint32_t enemyChanges_ = 0;  // the panel's count of enemy changes when last seen
};
