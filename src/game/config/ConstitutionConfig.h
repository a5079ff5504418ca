#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/config/ConstitutionType.h"

// A constitution (value record): a row of the constitution table and the character's current
// constitution, whose `value` raises the character's attack by that many percent.
struct ConstitutionConfig {
    std::optional<std::string> id;
    ConstitutionType type = ConstitutionType::普通;
    std::optional<std::string> introduce;
    int32_t value = 0;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("id", self.id);
        visit("type", self.type);
        visit("introduce", self.introduce);
        visit("value", self.value);
    }
};
