/*
 * Extends the nine base thresholds with a tenth.
 */
#include "game/config/ProbabilityRowOfTen.h"

#include <algorithm>

std::array<int32_t, 10> ProbabilityRowOfTen::Thresholds() const {
    std::array<int32_t, 10> thresholds{};
    // The qualified call reaches the base version, which this class's own Thresholds hides.
    const auto nine = ProbabilityRow::Thresholds();
    std::copy(nine.begin(), nine.end(), thresholds.begin());
    thresholds.back() = ten;
    return thresholds;
}
