#pragma once
#include "game/prefab/PrefabType.h"

// A list entry that reports its kind. Declared for the entries to adopt.
class IPrefab {
public:
    virtual ~IPrefab() = default;
    virtual PrefabType prefabType() const = 0;
};
