#pragma once
#include "engine/Behaviour.h"
#include "game/prefab/PrefabType.h"

// The base of the list entries that report their kind (the weapon and technique entries of the
// bag). The entry templates carry one of its subclasses.
class BasePrefab : public engine::Behaviour {
public:
    virtual PrefabType prefabType() const = 0;
};
