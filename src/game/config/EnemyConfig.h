#pragma once
#include <cstdint>
#include <optional>
#include <string>

// An enemy (value record): a tower floor's foe, a boss inside its challenge, the map battle's
// current foe. Copied wherever it is assigned.
struct EnemyConfig {
    std::optional<std::string> name;
    int32_t hp = 0;
    int32_t ep = 0;

    // Hit points that each step of toughening adds.
    static constexpr int32_t TEMP_HP = 50000;

    // Adds temp·TEMP_HP hit points to this enemy and returns a copy of it as changed: the tower's
    // toughening for every completed cycle of floors.
    EnemyConfig TempEnemy(int32_t temp);

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("name", self.name);
        visit("hp", self.hp);
        visit("ep", self.ep);
    }
};
