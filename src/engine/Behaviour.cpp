#include "engine/Behaviour.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    // Awake may start routines too: the object is already active in the hierarchy then.
    Scene* scene = gameObject().scene();
    if (!scene || destroyed_ || !gameObject().activeInHierarchy())
        throw std::logic_error("StartRoutine: " + gameObject().name() + " is not active in a scene");
    return scene->StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (Scene* scene = gameObject().scene()) scene->StopRoutine(handle);
}

void Behaviour::StopAllRoutines() {
    if (Scene* scene = gameObject().scene()) scene->StopRoutinesOf(*this);
}

}  // namespace engine
