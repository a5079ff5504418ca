/*
 * Builds a realm record from its five values, moving the id in without another copy.
 */
#include "game/config/StateConfig.h"

#include <utility>

StateConfig::StateConfig(std::optional<std::string> id_, StateType stateType, int32_t range_, int32_t aggressivity_,
                         int32_t time_)
    : id(std::move(id_)), range(range_), aggressivity(aggressivity_), time(time_), type(stateType) {}
