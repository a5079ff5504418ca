#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/config/ProbabilityRow.h"

// An odds row with a tenth threshold, `ten`, after the nine of ProbabilityRow: the shape of the
// weapon and the spirit shops' rows, whose draws have ten classes.
struct ProbabilityRowOfTen : ProbabilityRow {
    int32_t ten = 0;

    // The thresholds in order, `one` first, `ten` last.
    std::array<int32_t, 10> Thresholds() const;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        ProbabilityRow::Fields(visit, self);
        visit("ten", self.ten);
    }
};
