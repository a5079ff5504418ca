#pragma once
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {

class Behaviour;

// The running scene: owns the root object and drives every behaviour, frame by frame.
// Front ends and tests create one, fill it through the boot function and call Tick.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The root: always active; objects attached below it are live.
    GameObject& root() { return *root_; }

    // One frame: posted work, pending Starts, the fixed steps the accumulated time holds (each
    // after the Starts of what the previous step woke, so a newcomer takes the frame's remaining
    // steps), Updates, routines whose wait is over, the layout pass, then freeing what was
    // destroyed. A behaviour gets neither FixedUpdate nor Update before its Start.
    void Tick(float deltaTime);
    bool started() const { return frames_ > 0; }

    // With `contain`, an error thrown by a behaviour's Start, FixedUpdate, Update or pause call
    // is logged (once per distinct message) and the frame goes on with the next behaviour, as
    // the window wants; without it (the default) the error ends the call and reaches the caller.
    void ContainFaults(bool contain) { containFaults_ = contain; }

    // Application pause (true) and resume (false), to every awake behaviour of a live object.
    void Pause(bool paused);

    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Behaviour& owner);

    // Depth-first visit of every live object, parents before children. The visit must not add
    // or remove objects.
    template <class F>
    void ForEachObject(F&& visit) {
        Visit(*root_, visit);
    }

private:
    friend class GameObject;
    friend void Destroy(GameObject& object);

    struct RunningRoutine {
        RoutineHandle handle;
        Behaviour* owner;
        Routine routine;
    };

    template <class F>
    static void Visit(GameObject& object, F& visit) {
        visit(object);
        for (const auto& child : object.children()) Visit(*child, visit);
    }

    // The live lists, one for each recurring call: every enabled behaviour whose class has that
    // call, in depth-first order (parents before children, siblings and components in order), so
    // that a pass visits only the behaviours it calls. Kept as objects wake and sleep.
    void Enlist(Behaviour& behaviour);
    void Delist(Behaviour& behaviour);
    // One running pass: its order, with null where a behaviour left the list, and the behaviours
    // that left with their places, so that one coming back before its turn keeps it.
    struct Pass {
        std::vector<Behaviour*> order;
        std::vector<std::pair<size_t, Behaviour*>> left;
    };
    static void LeavePass(Pass& pass, Behaviour& behaviour);
    static void ReturnToPass(Pass& pass, Behaviour& behaviour);
    std::vector<Behaviour*>& LiveFor(bool Behaviour::RecurringCalls::*which);
    // Calls `call` on each behaviour of that call's live list, as it stood when the pass began
    // (with needsStart, only those whose Start has run); one that leaves the list during the pass
    // is skipped, unless it comes back before its turn.
    template <class Call>
    void RunPass(bool Behaviour::RecurringCalls::*which, bool needsStart, Call call);

    // The objects of the layout pass: every live object with a VerticalLayout or a ScrollRect,
    // in depth-first order. Each frame arranges the stacks marked changed and keeps each scroll
    // within its content.
    void EnlistArranged(GameObject& object);
    void DelistArranged(GameObject& object);
    void ArrangeChangedStacks();

    void QueueStart(Behaviour& behaviour);
    // Drops the pending Starts of a tree that leaves the scene; they queue again if it comes back.
    void ForgetStarts(const GameObject& tree);
    void Bury(std::unique_ptr<GameObject> object) { graveyard_.push_back(std::move(object)); }
    void RunPendingStarts();
    void RunFixedSteps(float deltaTime);
    void RunUpdates();
    void RunRoutines();
    // Runs one lifecycle call of a behaviour under the ContainFaults policy.
    template <class Call>
    void Contained(Call&& call);

    std::unique_ptr<GameObject> root_;
    std::vector<Behaviour*> liveFixed_;
    std::vector<Behaviour*> liveUpdate_;
    std::vector<Behaviour*> livePause_;
    std::vector<GameObject*> arranged_;
    // The passes running now (a pass may start another, as a pause inside an Update), innermost
    // last; the buffers stay allocated from frame to frame.
    std::deque<Pass> passes_;
    size_t runningPasses_ = 0;
    std::vector<Behaviour*> pendingStarts_;  // null where a Start was forgotten
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    RoutineHandle nextRoutine_ = 1;
    double fixedAccumulator_ = 0;
    int64_t frames_ = 0;
    bool containFaults_ = false;
    // The messages of the contained faults logged so far.
    std::set<std::string> reportedFaults_;
};

}  // namespace engine
