#include "game/config/ProbabilityRowOfTen.h"

#include <algorithm>
#include <utility>

ProbabilityRowOfTen::ProbabilityRowOfTen(std::optional<std::string> id, std::optional<std::string> introduce,
                                         int32_t grade, int32_t one, int32_t two, int32_t three, int32_t four,
                                         int32_t five, int32_t six, int32_t seven, int32_t eight, int32_t nine,
                                         int32_t ten)
    : ProbabilityRow(std::move(id), std::move(introduce), grade, one, two, three, four, five, six, seven, eight, nine),
      ten(ten) {}

std::array<int32_t, 10> ProbabilityRowOfTen::Thresholds() const {
    std::array<int32_t, 10> thresholds{};
    const auto nine = ProbabilityRow::Thresholds();
    std::copy(nine.begin(), nine.end(), thresholds.begin());
    thresholds.back() = ten;
    return thresholds;
}
