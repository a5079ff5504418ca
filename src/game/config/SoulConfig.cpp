/*
 * Builds a soul stage record from its four values, moving both optional strings into place.
 */
#include "game/config/SoulConfig.h"

#include <utility>

SoulConfig::SoulConfig(std::optional<std::string> id, SoulType type, std::optional<std::string> introduce,
                       int32_t aggressivity)
    : id(std::move(id)), type(type), introduce(std::move(introduce)), aggressivity(aggressivity) {}
