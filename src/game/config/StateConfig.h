#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/config/StateType.h"

// A cultivation realm (value record): a row of the realm table and the character's current
// realm, with the cost and chance of breaking through to the next and the attack it adds.
struct StateConfig {
    std::optional<std::string> id;
    // Breakthrough chance out of 10000, before the role panel's fixed bonus of 5.
    int32_t range = 0;
    int32_t aggressivity = 0;
    // Cultivation a breakthrough attempt costs.
    int32_t time = 0;
    StateType type = StateType::无;

    StateConfig() = default;
    // Written out because the arguments leave the field order: the realm comes second.
    StateConfig(std::optional<std::string> id_, StateType stateType, int32_t range_, int32_t aggressivity_,
                int32_t time_);

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("id", self.id);
        visit("range", self.range);
        visit("aggressivity", self.aggressivity);
        visit("time", self.time);
        visit("type", self.type);
    }
};
