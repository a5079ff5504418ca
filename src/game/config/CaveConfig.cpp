#include "game/config/CaveConfig.h"

#include <limits>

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
    // The prices after the levels grade+1 .. maxgrade-1 summed in closed form, as a save may hold
    // any maxgrade: Σ (level-1)² + 100, with Σ j² from 1 to n = n(n+1)(2n+1)/6.
    const auto squares = [](__int128 n) { return n * (n + 1) * (2 * n + 1) / 6; };
    const __int128 levels = static_cast<__int128>(maxgrade) - 1 - grade;
    const __int128 total =
        gold + squares(static_cast<__int128>(maxgrade) - 2) - squares(static_cast<__int128>(grade) - 1) + 100 * levels;
    return total > std::numeric_limits<int64_t>::max() ? std::numeric_limits<int64_t>::max()
                                                       : static_cast<int64_t>(total);
}
