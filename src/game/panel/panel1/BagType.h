#pragma once
#include <cstdint>

// The bag's four tabs, one per list of the player's items (weapons, techniques, props, pills).
// The bag panel keeps the tab shown now in it and hides and shows its lists by it.
enum class BagType : int32_t {
    Equipment = 0,
    Skill = 1,
    Prop = 2,
    Dan = 3,
};
