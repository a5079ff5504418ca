#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

// A component with a lifecycle, called only by the scene: Awake once when its object is first
// active in the hierarchy, OnEnable/OnDisable at each change, Start before its first Update.
class Behaviour : public Component {
public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDestroy() {}

    // Runs the routine at once up to its first wait; the scene resumes it between frames. It ends
    // when it returns, when stopped, or when this behaviour's object sleeps or is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class Scene;
    bool awoken_ = false;
    bool started_ = false;
    bool enabled_ = false;  // OnEnable called and OnDisable not yet
    bool startQueued_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
