/*
 * Draws an enemy for a map by random index into its name list.
 */
#include "game/config/MapConfig.h"

#include "engine/Random.h"

std::optional<std::string> MapConfig::GetEnemyName() const {
    // An empty list has no index to draw, so it returns first.
    if (enemynames.empty()) return std::nullopt;
    const int32_t index = engine::Random::Range(0, static_cast<int32_t>(enemynames.size()));
    return enemynames[static_cast<size_t>(index)];
}
