#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "game/config/EnemyConfig.h"
#include "game/config/NotAssignable.h"

// A boss challenge (reference record): a one-time fight won by a total attack of at least the
// boss's hit points, paying gold and diamonds. The profile's boss ladder and its entries share it.
class ChallengeConfig {
public:
    // How many bosses of the ladder a game shows at once; the rest wait in reserve.
    static constexpr size_t ON_SHOW = 10;

    std::optional<std::string> id;
    int32_t gold = 0;
    int32_t dimoand = 0;
    EnemyConfig enemy;
    // True while the challenge is first on the player's ladder.
    bool isunlock = false;

    [[no_unique_address]] NotAssignable notAssignable;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("id", self.id);
        visit("gold", self.gold);
        visit("dimoand", self.dimoand);
        visit("enemy", self.enemy);
        visit("isunlock", self.isunlock);
    }
};
