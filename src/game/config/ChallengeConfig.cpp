/*
 * Builds a challenge from its values; isunlock is not a parameter and starts false.
 */
#include "game/config/ChallengeConfig.h"

#include <utility>

ChallengeConfig::ChallengeConfig(std::optional<std::string> id, int32_t gold, int32_t dimoand, EnemyConfig enemy)
    : id(std::move(id)), gold(gold), dimoand(dimoand), enemy(std::move(enemy)) {}
