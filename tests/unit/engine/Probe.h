#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

// A behaviour that writes each lifecycle call into a shared log as "<object>.<call>" and then runs
// the work a test hung on that call. The engine tests read the log to see order and count.
class Probe : public engine::Behaviour {
public:
    using Work = std::function<void(Probe&)>;

    explicit Probe(std::vector<std::string>& log) : log_(log) {}

    Work onAwake, onEnable, onStart, onFixedUpdate, onUpdate, onDisable, onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void FixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
    void Update() override { Note("Update", onUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    void Note(const char* call, const Work& work) {
        log_.push_back(gameObject().name() + "." + call);
        if (work) work(*this);
    }

    std::vector<std::string>& log_;
};
