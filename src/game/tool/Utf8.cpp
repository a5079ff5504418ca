/*
 * Decodes one code point: the lead byte gives the length and smallest allowed value, and the
 * finished value is checked last.
 */
#include "game/tool/Utf8.h"

#include <string>
#include <stdexcept>

namespace {

[[noreturn]] void NotUtf8(size_t at) { throw std::invalid_argument("text is not UTF-8 at byte " + std::to_string(at)); }

constexpr bool IsSurrogate(uint32_t point) { return point >= 0xD800 && point <= 0xDFFF; }

}  // namespace

// `at` must be inside the text on entry.
uint32_t Utf8::Decode(std::string_view text, size_t& at) {
    // Kept because `at` has moved on when a fault shows; errors name the lead byte.
    const size_t start = at;
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(at++);
    if (lead < 0x80) return lead;
    int continuation;
    uint32_t point;
    uint32_t smallest;
    if ((lead & 0xE0) == 0xC0) {
        continuation = 1, point = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2, point = lead & 0x0Fu, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3, point = lead & 0x07u, smallest = 0x10000;
    } else {
        NotUtf8(start);
    }
    for (int i = 0; i < continuation; ++i) {
        if (at >= text.size() || (byte(at) & 0xC0) != 0x80) NotUtf8(start);
        // C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9.
        point = (point << 6) | (byte(at++) & 0x3Fu);
    }
    // C0 80 decodes to 0, below 0x80: overlong.
    if (point < smallest || point > 0x10FFFF || IsSurrogate(point)) NotUtf8(start);
    return point;
}
