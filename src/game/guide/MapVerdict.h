#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "game/config/MapConfig.h"

// What a map is worth to the character now: the chance that a strike kills one of its enemies,
// and the experience and gold a minute of fighting there brings at that chance (a strike every
// `strikeSeconds`, each kill paying the middle of the map's ranges). The map rows and the stage's
// advice read it; the map with the most experience a minute is the one to recommend.
struct MapVerdict {
    double chance = 0;
    double expPerMinute = 0;
    double goldPerMinute = 0;

    static MapVerdict Of(const MapConfig& map, int32_t attack, float strikeSeconds);

    // The index in `maps` of the one with the most experience a minute among those `among` takes
    // (all when empty), the first of equals; nothing when none of them pays anything.
    static std::optional<size_t> Best(std::span<const MapConfig> maps, int32_t attack, float strikeSeconds,
                                      const std::function<bool(const MapConfig&)>& among = {});

    // A chance as the player reads it: a whole percentage, "0%" and "100%" only when exact.
    static std::string Percent(double chance);
    // A range of a table, "low~high", or the one number when both bounds agree.
    static std::string Range(int64_t low, int64_t high);
};
