#include "engine/Scene.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/MainThread.h"
#include "engine/ScrollRect.h"
#include "engine/Time.h"
#include "engine/VerticalLayout.h"

namespace engine {

Scene::Scene() : root_(std::make_unique<GameObject>("Canvas")) {
    root_->SetScene(this);
    root_->RefreshHierarchyState();
}

Scene::~Scene() {
    if (Application::scene() == this) Application::SetScene(nullptr);
    auto routines = std::move(routines_);
    routines.clear();
    // Every awake behaviour hears OnDestroy, so singletons let go of this scene.
    root_->MarkDestroyed();
    pendingStarts_.clear();
}

void Scene::Tick(float deltaTime) {
    Time::deltaTime_ = deltaTime;
    Time::time_ += deltaTime;
    MainThread::RunPosted();
    RunPendingStarts();
    RunFixedSteps(deltaTime);
    Time::deltaTime_ = deltaTime;
    RunPendingStarts();
    RunUpdates();
    RunRoutines();
    std::erase_if(pendingStarts_, [](Behaviour* b) { return !b || b->destroyed_; });
    ArrangeChangedStacks();
    // Freed through a local: a destructor that destroys more objects buries them for next frame.
    auto dead = std::move(graveyard_);
    dead.clear();
    ++frames_;
}

void Scene::Pause(bool paused) {
    RunPass(&Behaviour::RecurringCalls::pause, false, [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

namespace {

size_t Depth(const GameObject* object) {
    size_t depth = 0;
    for (; object->parent(); object = object->parent()) ++depth;
    return depth;
}

// Whether `a` comes before `b` in a depth-first walk: an ancestor before its descendants,
// siblings in order. Objects of different trees keep no order (false).
bool Precedes(const GameObject& a, const GameObject& b) {
    const GameObject* x = &a;
    const GameObject* y = &b;
    size_t depthX = Depth(x);
    size_t depthY = Depth(y);
    const bool deeperB = depthY > depthX;
    for (; depthX > depthY; --depthX) x = x->parent();
    for (; depthY > depthX; --depthY) y = y->parent();
    if (x == y) return deeperB;  // one is the other's ancestor, or they are the same object
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    if (!x->parent()) return false;
    // From the end: a newly added child, the usual newcomer, is found at once.
    const auto& siblings = x->parent()->children();
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
        if (it->get() == x) return false;
        if (it->get() == y) return true;
    }
    return false;
}

// Inserts `item` into a list kept in depth-first order: after the last element it does not come
// before. The scan starts at the end, where a newcomer usually belongs.
template <class T, class ComesBefore>
void InsertInOrder(std::vector<T*>& list, T* item, ComesBefore itemComesBefore) {
    auto at = list.end();
    while (at != list.begin() && itemComesBefore(**(at - 1))) --at;
    list.insert(at, item);
}

}  // namespace

void Scene::EnlistArranged(GameObject& object) {
    if (object.layout_) object.layout_->changed = true;
    InsertInOrder(arranged_, &object, [&object](const GameObject& other) { return Precedes(object, other); });
}

void Scene::DelistArranged(GameObject& object) { std::erase(arranged_, &object); }

void Scene::ArrangeChangedStacks() {
    // Backwards, so that inner stacks are arranged before the stacks holding them.
    for (auto it = arranged_.rbegin(); it != arranged_.rend(); ++it) {
        GameObject& object = **it;
        if (VerticalLayout* layout = object.layout_; layout && layout->changed) {
            layout->changed = false;
            const float height = object.rect.h;
            if (layout->Arrange() != height && object.parent_) object.parent_->StackChanged();
        }
        // A scroll at the top is within any content; one further down keeps within its content.
        if (object.scroll_ && object.scroll_->scroll != 0) object.scroll_->ScrollBy(0);
    }
}

namespace {

constexpr bool Behaviour::RecurringCalls::*kRecurringCalls[] = {
    &Behaviour::RecurringCalls::fixedUpdate, &Behaviour::RecurringCalls::update, &Behaviour::RecurringCalls::pause};

}  // namespace

std::vector<Behaviour*>& Scene::LiveFor(bool Behaviour::RecurringCalls::*which) {
    if (which == &Behaviour::RecurringCalls::fixedUpdate) return liveFixed_;
    if (which == &Behaviour::RecurringCalls::update) return liveUpdate_;
    return livePause_;
}

void Scene::Enlist(Behaviour& behaviour) {
    if (!behaviour.recurring_.any()) return;
    const GameObject& object = behaviour.gameObject();
    const auto comesBefore = [&](const Behaviour& other) {
        if (&other.gameObject() != &object) return Precedes(object, other.gameObject());
        for (const Behaviour* own : object.behaviours_) {
            if (own == &behaviour) return true;
            if (own == &other) return false;
        }
        return false;
    };
    for (const auto which : kRecurringCalls)
        if (behaviour.recurring_.*which) InsertInOrder(LiveFor(which), &behaviour, comesBefore);
    for (size_t i = 0; i < runningPasses_; ++i) ReturnToPass(passes_[i], behaviour);
}

void Scene::LeavePass(Pass& pass, Behaviour& behaviour) {
    for (size_t place = 0; place < pass.order.size(); ++place) {
        if (pass.order[place] != &behaviour) continue;
        pass.order[place] = nullptr;
        pass.left.emplace_back(place, &behaviour);
    }
}

void Scene::ReturnToPass(Pass& pass, Behaviour& behaviour) {
    std::erase_if(pass.left, [&](const std::pair<size_t, Behaviour*>& left) {
        if (left.second != &behaviour) return false;
        pass.order[left.first] = &behaviour;
        return true;
    });
}

void Scene::Delist(Behaviour& behaviour) {
    if (!behaviour.recurring_.any()) return;
    for (const auto which : kRecurringCalls)
        if (behaviour.recurring_.*which) std::erase(LiveFor(which), &behaviour);
    for (size_t i = 0; i < runningPasses_; ++i) LeavePass(passes_[i], behaviour);
}

template <class Call>
void Scene::RunPass(bool Behaviour::RecurringCalls::*which, bool needsStart, Call call) {
    if (passes_.size() == runningPasses_) passes_.emplace_back();
    Pass& pass = passes_[runningPasses_];
    const std::vector<Behaviour*>& live = LiveFor(which);
    pass.order.assign(live.begin(), live.end());
    pass.left.clear();
    ++runningPasses_;
    struct Finish {
        size_t& running;
        ~Finish() { --running; }
    } finish{runningPasses_};
    for (size_t i = 0; i < pass.order.size(); ++i) {
        Behaviour* behaviour = pass.order[i];
        if (behaviour && (behaviour->started_ || !needsStart)) Contained([&call, behaviour] { call(*behaviour); });
    }
}

template <class Call>
void Scene::Contained(Call&& call) {
    if (!containFaults_) {
        call();
        return;
    }
    try {
        call();
    } catch (const std::exception& error) {
        if (reportedFaults_.insert(error.what()).second)
            Debug::LogError(std::string("behaviour failed: ") + error.what());
    } catch (...) {
        if (reportedFaults_.insert("unknown exception").second) Debug::LogError("behaviour failed: unknown exception");
    }
}

void Scene::QueueStart(Behaviour& behaviour) {
    behaviour.startQueued_ = true;
    pendingStarts_.push_back(&behaviour);
}

void Scene::ForgetStarts(const GameObject& tree) {
    for (Behaviour*& behaviour : pendingStarts_) {
        if (!behaviour || !behaviour->gameObject().IsWithin(tree)) continue;
        behaviour->startQueued_ = false;
        behaviour = nullptr;
    }
}

void Scene::RunPendingStarts() {
    // Starts may wake further objects; those start in this same pass.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* behaviour = pendingStarts_[i];
        if (!behaviour || behaviour->destroyed_ || behaviour->started_ || !behaviour->enabled_) continue;
        behaviour->started_ = true;
        Contained([behaviour] { behaviour->Start(); });
    }
    // One that went to sleep before its Start leaves the queue, and queues again when it wakes:
    // a panel hidden at build time waits there for free, however long it stays hidden.
    std::erase_if(pendingStarts_, [](Behaviour* b) {
        if (!b || b->destroyed_ || b->started_) return true;
        if (b->enabled_) return false;
        b->startQueued_ = false;
        return true;
    });
}

void Scene::RunFixedSteps(float deltaTime) {
    constexpr double kStep = Time::kFixedDeltaTime;
    fixedAccumulator_ += deltaTime;
    // A hair of tolerance so that binary fractions lose no step: 0.26 s over 0.02 s comes to
    // 12.9999998 and holds 13.
    const auto steps = static_cast<int64_t>(std::floor(fixedAccumulator_ / kStep + 1e-6));
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - steps * kStep);
    Time::deltaTime_ = Time::kFixedDeltaTime;
    for (int64_t step = 0; step < steps; ++step) {
        if (step > 0) RunPendingStarts();
        RunPass(&Behaviour::RecurringCalls::fixedUpdate, true, [](Behaviour& b) { b.FixedUpdate(); });
    }
}

void Scene::RunUpdates() {
    RunPass(&Behaviour::RecurringCalls::update, true, [](Behaviour& b) { b.Update(); });
}

RoutineHandle Scene::StartRoutine(Behaviour& owner, Routine routine) {
    const RoutineHandle handle = nextRoutine_++;
    auto running = std::make_unique<RunningRoutine>(RunningRoutine{handle, &owner, std::move(routine)});
    RunningRoutine& ref = *running;
    routines_.push_back(std::move(running));
    try {
        if (!ref.routine.Step()) ref.owner = nullptr;
    } catch (const std::exception& error) {
        Debug::LogError(std::string("routine failed: ") + error.what());
        ref.owner = nullptr;
    }
    return handle;
}

void Scene::StopRoutine(RoutineHandle handle) {
    for (auto& running : routines_)
        if (running->handle == handle) running->owner = nullptr;
}

void Scene::StopRoutinesOf(const Behaviour& owner) {
    for (auto& running : routines_)
        if (running->owner == &owner) running->owner = nullptr;
}

void Scene::RunRoutines() {
    // Routines may start or stop routines while they run: index the list and erase afterwards.
    // Those started during this pass have had their first step and go on from the next frame.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine* running = routines_[i].get();
        if (!running->owner) continue;
        try {
            if (!running->routine.Step()) running->owner = nullptr;
        } catch (const std::exception& error) {
            Debug::LogError(std::string("routine failed: ") + error.what());
            running->owner = nullptr;
        }
    }
    // The ended ones leave the list before their frames are freed: a local's destructor in a
    // routine may start or stop routines itself.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& running : routines_)
        if (!running->owner) ended.push_back(std::move(running));
    std::erase(routines_, nullptr);
    ended.clear();
}

}  // namespace engine
