/*
 * Appends `ten` at index 9 to the base row's thresholds.
 */
#include "game/config/ProbabilityRowOfTen.h"

#include <algorithm>

std::array<int32_t, 10> ProbabilityRowOfTen::Thresholds() const {
    std::array<int32_t, 10> thresholds{};
    // Qualified because this method hides the base one; unqualified, it would call itself.
    const auto firstNine = ProbabilityRow::Thresholds();
    std::copy(firstNine.begin(), firstNine.end(), thresholds.begin());
    thresholds.back() = ten;
    return thresholds;
}
