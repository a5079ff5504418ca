#include "game/config/CaveConfig.h"

namespace {

// The price of the level after `level`, once the cave stands at it by a level-up.
int64_t PriceAfter(int32_t level) { return int64_t{level - 1} * (level - 1) + 100; }

}  // namespace

void CaveConfig::Open() {
    grade += 1;
    gold = static_cast<int32_t>(PriceAfter(grade));
}

int32_t CaveConfig::GetAcc() const { return AccAt(grade); }

int32_t CaveConfig::AccAt(int32_t level) const { return baseacc + temp * (level - 1); }

int64_t CaveConfig::GoldToTop() const {
    if (grade >= maxgrade) return 0;
    int64_t total = gold;
    for (int32_t level = grade + 1; level < maxgrade; ++level) total += PriceAfter(level);
    return total;
}
