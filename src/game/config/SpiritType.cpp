/*
 * Gives each spirit grade its letter text from a list in enumerator order, E (0) to SSS (9).
 */
#include "game/config/SpiritType.h"

#include <array>
#include <string_view>

#include "game/config/EnumNames.h"

namespace {
constexpr auto kNames = std::to_array<std::string_view>({"E", "D", "C", "B", "A", "AA", "AAA", "S", "SS", "SSS"});
}  // namespace

std::string DisplayName(SpiritType value) { return EnumNames<SpiritType::SSS>::Of(value, kNames); }
