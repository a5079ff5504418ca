#pragma once
#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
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
        const std::map<std::string, int64_t>* purchases;
    };

    static void Print(std::ostream& out, const std::vector<Column>& columns);
    // The purchases of each kind each run made, a row per kind.
    static void PrintPurchases(std::ostream& out, const std::vector<Column>& columns,
                               const std::vector<std::string>& kinds);

    // The hours each run fought on each map (in table order) and on the tower, and the largest
    // growth of its attack within half an hour after the first ten minutes.
    static void PrintPlaces(std::ostream& out, const std::vector<Column>& columns);
    static constexpr double JUMP_WINDOW_HOURS = 0.5;
    static constexpr double JUMP_FROM_HOURS = 10.0 / 60;

    // "12 min", "2.8 h", "3.5 d"; "—" for never.
    static std::string Duration(std::optional<double> hours);
};
