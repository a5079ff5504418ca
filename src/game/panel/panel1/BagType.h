#pragma once
#include <cstdint>

// The bag's four tabs, one per list of items. The bag panel keeps the tab shown now with it.
enum class BagType : int32_t {
    Equipment = 0,
    Skill = 1,
    Prop = 2,
    Dan = 3,
};
