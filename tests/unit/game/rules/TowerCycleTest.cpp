/*
 * Checks how an endless tower is fed from a table of limited length. A floor's remainder picks the
 * entry, and the number of full cycles below it decides how much extra life the enemy gets; name
 * and experience stay those of the entry.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "game/config/EnemyConfig.h"
#include "game/rules/TowerCycle.h"
#include "support/CaseName.h"

namespace {

// One full cycle of floors, each enemy named by its entry and one hit point above the one before.
std::vector<EnemyConfig> Cycle() {
    std::vector<EnemyConfig> table;
    // Name, life and experience all differ between entries, so picking the wrong one shows in each
    // of them.
    for (int32_t i = 0; i < TowerCycle::FLOORS; ++i) table.push_back({"enemy " + std::to_string(i), 1000 + i, 10 * i});
    return table;
}

struct FloorCase {
    std::string name;
    int32_t floor;
    size_t entry;
    int32_t cycle;
    friend void PrintTo(const FloorCase& c, std::ostream* out) { *out << c.name; }
};

class TowerCycleTest : public testing::TestWithParam<FloorCase> {};

TEST_P(TowerCycleTest, AFloorFightsItsEntryToughenedOncePerCycleBelowIt) {
    const FloorCase& c = GetParam();
    EXPECT_EQ(TowerCycle::Entry(c.floor), c.entry);
    EXPECT_EQ(TowerCycle::Cycle(c.floor), c.cycle);
    const std::vector<EnemyConfig> table = Cycle();
    const EnemyConfig enemy = TowerCycle::EnemyOf(c.floor, table);
    EXPECT_EQ(enemy.name, table[c.entry].name);
    EXPECT_EQ(enemy.hp, table[c.entry].hp + c.cycle * EnemyConfig::TEMP_HP);
    EXPECT_EQ(enemy.ep, table[c.entry].ep);
}

constexpr int32_t N = TowerCycle::FLOORS;

// Floor 2 * N + 7 meets entry 7 with 1007 life plus twice TEMP_HP. For floor -1 the plain C++
// remainder would be -1, no valid index, so it must wrap to N - 1.
INSTANTIATE_TEST_SUITE_P(Floors, TowerCycleTest,
                         testing::Values(FloorCase{"First", 0, 0, 0}, FloorCase{"LastOfTheFirstCycle", N - 1, N - 1, 0},
                                         FloorCase{"FirstOfTheSecondCycle", N, 0, 1},
                                         FloorCase{"MiddleOfTheThirdCycle", 2 * N + 7, 7, 2},
                                         FloorCase{"BelowTheFirstWrapsToTheLastEntry", -1, N - 1, 0}),
                         CaseName{});

TEST(TowerCycleTable, AFloorBeyondAShortTableIsAnErrorNotAnotherEnemy) {
    std::vector<EnemyConfig> table = Cycle();
    // Leaves entries 0 to 2, so floor 3 is the first without one.
    table.resize(3);
    EXPECT_THROW(TowerCycle::EnemyOf(3, table), std::out_of_range);
}

}  // namespace
