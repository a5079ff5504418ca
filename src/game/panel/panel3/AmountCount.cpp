#include "game/panel/panel3/AmountCount.h"

#include <charconv>
#include <system_error>

AmountCount AmountCount::Read(std::string_view text) {
    if (text.empty()) return {Kind::Empty, 0};
    if (text == "-") return {Kind::Minus, 0};
    // from_chars takes an optional minus and digits only, and reports a value beyond 32 bits.
    int32_t count = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    if (error != std::errc() || stop != end) return {Kind::Unreadable, 0};
    return {Kind::Count, count};
}
