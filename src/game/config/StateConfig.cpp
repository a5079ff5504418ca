/*
 * Builds a realm record, storing the second argument, the realm, in the last field, type.
 */
#include "game/config/StateConfig.h"

#include <utility>

StateConfig::StateConfig(std::optional<std::string> id, StateType stateType, int32_t range, int32_t aggressivity,
                         int32_t time)
    : id(std::move(id)), range(range), aggressivity(aggressivity), time(time), type(stateType) {}
