#include "game/config/SpiritType.h"

#include <array>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 10> kNames = {"E", "D", "C", "B", "A", "AA", "AAA", "S", "SS", "SSS"};
}  // namespace

std::string DisplayName(SpiritType value) {
    const auto index = static_cast<int32_t>(value);
    if (index >= 0 && index < static_cast<int32_t>(kNames.size())) return std::string(kNames[index]);
    return std::to_string(index);
}
