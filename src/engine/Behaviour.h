#pragma once
#include <type_traits>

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

    bool started() const { return started_; }

    // The calls the scene makes again and again (each fixed step, each frame, each pause) that a
    // behaviour's class has a body of its own for. Only such behaviours are on the scene's live
    // list, so a frame costs nothing for the others.
    struct RecurringCalls {
        bool fixedUpdate = true;
        bool update = true;
        bool pause = true;

        bool any() const { return fixedUpdate || update || pause; }
    };

    // Seen from the class at compile time. A member that cannot be named here (a private
    // override) counts as its own body.
    template <class T>
    static constexpr RecurringCalls RecurringCallsOf() {
        return {.fixedUpdate = !requires {requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
    }
    , .update = !requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; }
    , .pause = !requires { requires std::is_same_v<decltype(&T::OnApplicationPause), void (Behaviour::*)(bool)>; }
    ,
};
}  // namespace engine

private:
friend class GameObject;
friend class Scene;
RecurringCalls recurring_;  // AddComponent sets it from the class
bool awoken_ = false;
bool started_ = false;
bool enabled_ = false;  // OnEnable called and OnDisable not yet
bool startQueued_ = false;
bool destroyed_ = false;
}
;

}  // namespace engine
