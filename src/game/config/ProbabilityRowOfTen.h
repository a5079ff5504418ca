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

    ProbabilityRowOfTen() = default;
    ProbabilityRowOfTen(std::optional<std::string> id, std::optional<std::string> introduce, int32_t grade,
                        int32_t one, int32_t two, int32_t three, int32_t four, int32_t five, int32_t six,
                        int32_t seven, int32_t eight, int32_t nine, int32_t ten);

    // The thresholds in order, `one` first, `ten` last.
    std::array<int32_t, 10> Thresholds() const;

    template <class Visit, class Self>
    static void Fields(Visit& visit, Self& self) {
        ProbabilityRow::Fields(visit, self);
        visit("ten", self.ten);
    }
};
