#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "front/headless/simulate/ProgressLog.h"

// The milestone table `xiuxian simulate` prints: a row per milestone, a column per run (a seed,
// or a table set when comparing), each cell the game time it fell at.
class MilestoneTable {
public:
    struct Column {
        std::string title;
        const ProgressLog* log;
    };

    static void Print(std::ostream& out, const std::vector<Column>& columns);

    // "12 min", "2.8 h", "3.5 d"; "—" for never.
    static std::string Duration(std::optional<double> hours);
};
