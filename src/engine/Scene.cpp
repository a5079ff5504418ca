#include "engine/Scene.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Layout.h"
#include "engine/MainThread.h"
#include "engine/Time.h"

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
    Layout::Arrange(*root_);
    // Freed through a local: a destructor that destroys more objects buries them for next frame.
    auto dead = std::move(graveyard_);
    dead.clear();
    ++frames_;
    ++Time::frameCount_;
}

void Scene::Pause(bool paused) {
    for (Behaviour* behaviour : LiveBehaviours())
        if (!behaviour->destroyed_ && behaviour->enabled_) behaviour->OnApplicationPause(paused);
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
        behaviour->Start();
    }
    std::erase_if(pendingStarts_, [](Behaviour* b) { return !b || b->destroyed_ || b->started_; });
}

void Scene::RunFixedSteps(float deltaTime) {
    constexpr double kStep = Time::kFixedDeltaTime;
    fixedAccumulator_ += deltaTime;
    // A hair of tolerance so that 4.5 s holds 225 steps despite binary fractions.
    const auto steps = static_cast<int64_t>(std::floor(fixedAccumulator_ / kStep + 1e-6));
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - steps * kStep);
    Time::deltaTime_ = Time::kFixedDeltaTime;
    for (int64_t step = 0; step < steps; ++step)
        for (Behaviour* behaviour : LiveBehaviours())
            if (!behaviour->destroyed_ && behaviour->enabled_ && behaviour->started_) behaviour->FixedUpdate();
}

void Scene::RunUpdates() {
    for (Behaviour* behaviour : LiveBehaviours())
        if (!behaviour->destroyed_ && behaviour->enabled_ && behaviour->started_) behaviour->Update();
}

std::vector<Behaviour*> Scene::LiveBehaviours() const {
    std::vector<Behaviour*> live;
    const auto collect = [&live](GameObject& object) {
        if (!object.activeInHierarchy()) return;
        for (const auto& component : object.components())
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && behaviour->enabled_)
                live.push_back(behaviour);
    };
    Visit(*root_, collect);
    return live;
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
