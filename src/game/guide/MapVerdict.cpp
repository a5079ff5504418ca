/*
 * Rates maps by expected income. Of turns the kill chance into kills a minute and then into
 * experience and gold, and Best ranks maps by that experience. Percent and Range word the numbers
 * for the screen.
 */
#include "game/guide/MapVerdict.h"

#include <algorithm>
#include <cmath>

#include "game/guide/KillOdds.h"

namespace {

// Widened before adding, so two large bounds cannot overflow int32_t.
double Middle(int32_t low, int32_t high) { return (static_cast<double>(low) + static_cast<double>(high)) / 2; }

}  // namespace

MapVerdict MapVerdict::Of(const MapConfig& map, int32_t attack, float strikeSeconds) {
    MapVerdict verdict;
    verdict.chance = KillOdds::Chance(attack, map.minhp, map.maxhp);
    // A chance of 0.5 with a strike every 2 seconds gives 15 kills a minute; at 10 to 20
    // experience each, that is 225. An interval of 0 or less counts as no kills.
    const double killsPerMinute = strikeSeconds > 0 ? verdict.chance * 60.0 / strikeSeconds : 0;
    verdict.expPerMinute = killsPerMinute * Middle(map.minep, map.maxep);
    verdict.goldPerMinute = killsPerMinute * Middle(map.mingold, map.maxgold);
    return verdict;
}

std::optional<size_t> MapVerdict::Best(std::span<const MapConfig> maps, int32_t attack, float strikeSeconds,
                                       const std::function<bool(const MapConfig&)>& among) {
    std::optional<size_t> best;
    double most = 0;
    for (size_t i = 0; i < maps.size(); ++i) {
        if (among && !among(maps[i])) continue;
        const double exp = Of(maps[i], attack, strikeSeconds).expPerMinute;
        // Strictly greater, from 0: maps that pay nothing are never chosen, and a tie keeps the
        // earlier map.
        if (exp > most) {
            most = exp;
            best = i;
        }
    }
    return best;
}

std::string MapVerdict::Percent(double chance) {
    if (chance <= 0) return "0%";
    if (chance >= 1) return "100%";
    // Rounding alone would turn 0.004 into 0% and 0.997 into 100%; the clamp makes them 1% and
    // 99%.
    const long whole = std::clamp(std::lround(chance * 100), 1L, 99L);
    return std::to_string(whole) + "%";
}

std::string MapVerdict::Range(int64_t low, int64_t high) {
    if (low == high) return std::to_string(low);
    return std::to_string(low) + "~" + std::to_string(high);
}
