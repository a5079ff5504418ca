#pragma once

namespace engine {

// The game clock: the current frame's duration, the fixed step and the game time so far.
// The scene sets it each frame; behaviours and routines read it.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;

    // During FixedUpdate this is the fixed step, as a physics step sees it.
    static float deltaTime() { return deltaTime_; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static double timeAsDouble() { return time_; }

private:
    friend class Scene;
    static inline float deltaTime_ = 0;
    static inline double time_ = 0;
};

}  // namespace engine
