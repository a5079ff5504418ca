/*
 * Maps a floor to its enemy: floor 120 takes entry 20 with cycle 2.
 */
#include "game/rules/TowerCycle.h"

#include "engine/Mathf.h"

size_t TowerCycle::Entry(int32_t floor) { return static_cast<size_t>(engine::Mathf::PositiveModulo(floor, FLOORS)); }

EnemyConfig TowerCycle::EnemyOf(int32_t floor, const std::vector<EnemyConfig>& table) {
    // A copy, so the shared table entry stays unchanged; at() throws if the table is too short.
    EnemyConfig enemy = table.at(Entry(floor));
    return enemy.TempEnemy(Cycle(floor));
}
