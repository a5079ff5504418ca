#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/config/EnemyConfig.h"

// The endless tower's floors: floor f fights entry f mod FLOORS of the endless table, toughened
// once for every full cycle below it, and pays FLOOR_DIAMONDS. The tower panel, the table check,
// the home card and the simulator read it.
class TowerCycle {
public:
    TowerCycle() = delete;

    static constexpr int32_t FLOORS = 50;  // table entries one cycle of floors uses
    static constexpr int32_t FLOOR_DIAMONDS = 100;

    static size_t Entry(int32_t floor);
    // Full cycles below the floor.
    static int32_t Cycle(int32_t floor) { return floor / FLOORS; }
    // The enemy of the floor, from the endless table.
    static EnemyConfig EnemyOf(int32_t floor, const std::vector<EnemyConfig>& table);
};
