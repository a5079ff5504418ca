#include "game/guide/KillOdds.h"

#include <algorithm>

#include "game/rules/StrikeRoll.h"

namespace {

// Rolls that kill an enemy of `hp` out of the STRIKE_ROLLS a strike has, summed over every life
// from `low` to `high` (both included): all of them up to the attack, one fewer for each point of
// life beyond it, none from attack + STRIKE_ROLLS on.
int64_t KillingRolls(int64_t attack, int64_t low, int64_t high) {
    constexpr int64_t rolls = StrikeRoll::ROLLS;
    int64_t sum = 0;
    const int64_t sure = std::min(high, attack);
    if (sure >= low) sum += (sure - low + 1) * rolls;
    const int64_t from = std::max(low, attack + 1);
    const int64_t to = std::min(high, attack + rolls - 1);
    if (to >= from) {
        // (attack + rolls - h) for h from `from` to `to`: an arithmetic series.
        const int64_t first = attack + rolls - from;
        const int64_t last = attack + rolls - to;
        sum += (first + last) * (to - from + 1) / 2;
    }
    return sum;
}

}  // namespace

double KillOdds::Chance(int32_t attack, int32_t minhp, int32_t maxhp) {
    const int64_t low = minhp;
    const int64_t high = std::max(minhp, maxhp);
    const double outcomes = static_cast<double>(high - low + 1) * StrikeRoll::ROLLS;
    return static_cast<double>(KillingRolls(attack, low, high)) / outcomes;
}

int64_t KillOdds::LeastDamage(int32_t attack) { return attack; }

int64_t KillOdds::MostDamage(int32_t attack) { return static_cast<int64_t>(attack) + StrikeRoll::ROLLS - 1; }
