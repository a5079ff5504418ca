#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/config/CaveConfig.h"
#include "game/config/NotAssignable.h"

// The player's sect (reference record): a level bought with gold that raises the total attack
// by a percentage, the daily refining count, and the cave. A new game copies the table's sect.
class SectConfig {
public:
    std::optional<std::string> name;
    int32_t grade = 0;
    int32_t person = 0;
    int32_t maxgrade = 0;
    // Pill refinings left today.
    int32_t refineamount = 0;
    // Attack bonus in percent per sect level.
    int32_t temp = 0;
    // Gold price of the next level.
    int32_t gold = 0;
    std::optional<std::string> introduce;
    std::shared_ptr<CaveConfig> cave;

    [[no_unique_address]] NotAssignable notAssignable;

    // One level up; the next level costs g·g·21 + 100 gold, g the level before.
    void UpGrade();
    // The sect's bonus to the total attack, in percent.
    int32_t GetValue() const;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("name", self.name);
        visit("grade", self.grade);
        visit("person", self.person);
        visit("maxgrade", self.maxgrade);
        visit("refineamount", self.refineamount);
        visit("temp", self.temp);
        visit("gold", self.gold);
        visit("introduce", self.introduce);
        visit("cave", self.cave);
    }
};
