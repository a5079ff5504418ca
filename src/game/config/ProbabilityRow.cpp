/*
 * Gathers the separate threshold fields into an array, `one` at index 0.
 */
#include "game/config/ProbabilityRow.h"

std::array<int32_t, 9> ProbabilityRow::Thresholds() const {
    return {one, two, three, four, five, six, seven, eight, nine};
}
