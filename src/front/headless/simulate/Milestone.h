#pragma once
#include <optional>
#include <string>
#include <vector>

#include "front/headless/simulate/ProgressLog.h"

// A milestone by its name, as the milestone table prints it and assets/pacing.json keys it:
// "level 100", "realm 13", "boss 40", "floor 150", "sect 100", "shop 武器 10".
struct Milestone {
    std::string name;
    ProgressLog::Kind kind = ProgressLog::Kind::Level;
    int32_t value = 0;
    std::string shop;

    // std::invalid_argument for a name of no milestone.
    static Milestone Parse(const std::string& name);
    // The rows of the milestone table: levels, the realms the map gates ask for and the last,
    // the first and last boss, tower floors, the sect's and the shops' highest levels.
    static std::vector<Milestone> TableRows();

    std::optional<double> HoursIn(const ProgressLog& log) const { return log.HoursTo(kind, value, shop); }
};
