#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/config/NotAssignable.h"

// The sect's cave (reference record, owned by the sect): a level bought with gold and a daily
// collection of cultivation that grows with it. The sect and cave panels share one record.
class CaveConfig {
public:
    int32_t grade = 0;
    // Gold price of the next level.
    int32_t gold = 0;
    // Cultivation a daily collection gives at level 1, and what each further level adds.
    int32_t baseacc = 0;
    int32_t temp = 0;
    int32_t maxgrade = 0;
    // Short date of the last daily collection; null until the first.
    std::optional<std::string> gettime;

    [[no_unique_address]] NotAssignable notAssignable;

    // One level up; the next level costs g·g + 100 gold, g the level before.
    void Open();
    // The cultivation a daily collection gives now.
    int32_t GetAcc() const;
    // The cultivation a daily collection gives at `level`.
    int32_t AccAt(int32_t level) const;
    // The gold from this level up to the highest, the next level's price first.
    int64_t GoldToTop() const;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        visit("grade", self.grade);
        visit("gold", self.gold);
        visit("baseacc", self.baseacc);
        visit("temp", self.temp);
        visit("maxgrade", self.maxgrade);
        visit("gettime", self.gettime);
    }
};
