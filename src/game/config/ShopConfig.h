#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/config/NotAssignable.h"
#include "game/config/ShopType.h"

// A gacha shop (reference record): its price per draw and its level, which selects the odds;
// every draw adds progress towards the next level. A new game takes the table's own records.
class ShopConfig {
public:
    std::optional<std::string> id;
    ShopType name = ShopType::武器;
    // Diamond price of one draw.
    int32_t diamond = 0;
    int32_t grade = 0;
    int32_t maxgrade = 0;
    // Progress towards the next shop level, and what it needs.
    int32_t nowep = 0;
    int32_t maxep = 0;

    [[no_unique_address]] NotAssignable notAssignable;

    // One level up; progress starts again from 0 towards g·g·23 + 100, g the level before.
    void UpGrade();

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("id", self.id);
        visit("name", self.name);
        visit("diamond", self.diamond);
        visit("grade", self.grade);
        visit("maxgrade", self.maxgrade);
        visit("nowep", self.nowep);
        visit("maxep", self.maxep);
    }
};
