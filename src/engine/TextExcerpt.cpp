/*
 * Walks outside text one character at a time and copies the printable UTF-8. Both public functions
 * classify alike: plain ASCII directly, bytes from 0x80 through CharacterLength, the rest as
 * length 0. They differ on what has length 0: Of writes an escape and counts it, Shown skips it
 * uncounted.
 */
#include "engine/TextExcerpt.h"

#include <cstdint>
#include <cstdio>

namespace engine {

namespace {

// The length of the well-formed, printable UTF-8 character of two to four bytes at the start of
// `text`, or 0.
size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<uint8_t>(text[0]);
    size_t length;
    uint32_t point;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<uint8_t>(text[i]);
        if ((next & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is é.
        point = (point << 6) | (next & 0x3F);
    }
    // A code point must use its shortest form: E0 80 80 would decode to 0 and is refused.
    const bool shortest = (length == 3 && point >= 0x800) || (length == 4 && point >= 0x10000) || length == 2;
    const bool scalar = point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
    // C1 control characters are escaped like the C0 ones.
    const bool printable = point >= 0xA0;
    return shortest && scalar && printable ? length : 0;
}

std::string Escaped(char byte) {
    switch (byte) {
        case '\n': return "\\n";
        case '\r': return "\\r";
        case '\t': return "\\t";
        default: {
            char hex[5];
            // Through uint8_t first, or a negative char would widen to leading ff digits and
            // overrun the two that fit.
            std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned>(static_cast<uint8_t>(byte)));
            return hex;
        }
    }
}

}  // namespace

std::string TextExcerpt::Of(std::string_view text, size_t mostCharacters) {
    std::string excerpt;
    size_t at = 0;
    for (size_t characters = 0; at < text.size() && characters < mostCharacters; ++characters) {
        const auto byte = static_cast<uint8_t>(text[at]);
        const bool plain = byte >= 0x20 && byte < 0x7F;
        const size_t length = plain ? 1 : byte >= 0x80 ? CharacterLength(text.substr(at)) : 0;
        if (length == 0) {
            excerpt += Escaped(text[at]);
            // One byte only, so that a valid character right after a broken lead is still found.
            ++at;
        } else {
            excerpt.append(text.substr(at, length));
            at += length;
        }
    }
    // With `mostCharacters` 2, "abc" becomes "ab… (3 bytes in all)".
    if (at < text.size()) excerpt += "… (" + std::to_string(text.size()) + " bytes in all)";
    return excerpt;
}

std::string TextExcerpt::Shown(std::string_view text, size_t mostCharacters) {
    std::string shown;
    size_t at = 0;
    for (size_t characters = 0; at < text.size() && characters < mostCharacters;) {
        const auto byte = static_cast<uint8_t>(text[at]);
        const bool plain = byte >= 0x20 && byte < 0x7F;
        const size_t length = plain ? 1 : byte >= 0x80 ? CharacterLength(text.substr(at)) : 0;
        if (length == 0) {
            ++at;
            continue;
        }
        shown.append(text.substr(at, length));
        at += length;
        ++characters;
    }
    if (at < text.size()) shown += "…";
    return shown;
}

}  // namespace engine
