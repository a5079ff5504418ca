#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Routine.h"

// Keeps time for the idle income: every 2 seconds of running time the profile earns one tick.
// It also runs named actions once a minute for the panels that want them. One object of the
// scene carries it; everything reaches it through Instance().
class CorManager : public engine::Behaviour {
public:
    static constexpr int32_t GOLD_TIME = 2;  // seconds between two idle income ticks

    // Null until the timer's object first becomes active, and again once it is destroyed.
    static CorManager* Instance() { return instance; }

    // Runs action every 60 seconds (the first run after 60 s) under name; std::invalid_argument
    // when name already runs.
    void AddCor(const std::string& name, std::function<void()> action);
    // Stops the action running under name; std::out_of_range when none does.
    void RemoveCor(const std::string& name);

    // Seconds gathered towards the next idle income tick.
    float Timer() const { return timer; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Repeat(std::function<void()> action);

    static inline CorManager* instance = nullptr;
    float timer = 0;
    std::map<std::string, engine::RoutineHandle> cor_Dic;
    const engine::WaitForSeconds forSeconds{60};
};
