#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/config/SoulType.h"

// A soul stage (value record): a row of the soul table and the character's current stage,
// whose `aggressivity` is added to the character's attack.
struct SoulConfig {
    std::optional<std::string> id;
    SoulType type = SoulType::无;
    std::optional<std::string> introduce;
    int32_t aggressivity = 0;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("id", self.id);
        visit("type", self.type);
        visit("introduce", self.introduce);
        visit("aggressivity", self.aggressivity);
    }
};
