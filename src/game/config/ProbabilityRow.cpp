#include "game/config/ProbabilityRow.h"

#include <utility>

ProbabilityRow::ProbabilityRow(std::optional<std::string> id, std::optional<std::string> introduce, int32_t grade,
                               int32_t one, int32_t two, int32_t three, int32_t four, int32_t five, int32_t six,
                               int32_t seven, int32_t eight, int32_t nine)
    : id(std::move(id)),
      introduce(std::move(introduce)),
      grade(grade),
      one(one),
      two(two),
      three(three),
      four(four),
      five(five),
      six(six),
      seven(seven),
      eight(eight),
      nine(nine) {}

std::array<int32_t, 9> ProbabilityRow::Thresholds() const { return {one, two, three, four, five, six, seven, eight, nine}; }
