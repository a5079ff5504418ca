#pragma once
#include <cstdint>

// A strike's damage: the character's total attack plus a roll of 0 to ROLLS - 1, drawn afresh for
// each strike. The battle panels strike by it; the map, tower and stage guides weigh their odds by it.
class StrikeRoll {
public:
    StrikeRoll() = delete;

    static constexpr int32_t ROLLS = 10;
};
