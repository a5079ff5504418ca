#include "game/tool/ConstValue.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <stdexcept>

#include "engine/Http.h"
#include "engine/Settings.h"

namespace {

constexpr bool IsSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
constexpr bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

[[noreturn]] void NotUtf8(size_t at) {
    throw std::invalid_argument("text is not UTF-8 at byte " + std::to_string(at));
}

// One code point from the UTF-8 text at `at`, which moves past it. Overlong forms, encoded
// surrogates, values above U+10FFFF and cut-off sequences are refused.
uint32_t DecodeCodePoint(std::string_view text, size_t& at) {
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
        point = (point << 6) | (byte(at++) & 0x3Fu);
    }
    if (point < smallest || point > 0x10FFFF || IsSurrogate(point)) NotUtf8(start);
    return point;
}

// Sized for the worst case up front: a text never has more UTF-16 units than UTF-8 bytes.
std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string units(text.size(), u'\0');
    size_t count = 0;
    for (size_t at = 0; at < text.size();) {
        const uint32_t point = DecodeCodePoint(text, at);
        if (point < 0x10000) {
            units[count++] = static_cast<char16_t>(point);
        } else {
            units[count++] = static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            units[count++] = static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
    }
    units.resize(count);
    return units;
}

// Writes the UTF-8 form of `point` at `out` and returns the byte after it.
char* EncodeCodePoint(char* out, uint32_t point) {
    if (point < 0x80) {
        *out++ = static_cast<char>(point);
    } else if (point < 0x800) {
        *out++ = static_cast<char>(0xC0 | (point >> 6));
        *out++ = static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (point >> 12));
        *out++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (point & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (point >> 18));
        *out++ = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (point & 0x3F));
    }
    return out;
}

// Sized for the worst case up front: a unit takes at most three bytes, a pair four.
std::string Utf16ToUtf8(std::u16string_view units) {
    std::string bytes(units.size() * 3, '\0');
    char* out = bytes.data();
    for (size_t i = 0; i < units.size(); ++i) {
        const uint32_t unit = units[i];
        if (!IsSurrogate(unit)) {
            out = EncodeCodePoint(out, unit);
        } else if (IsHighSurrogate(unit) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
            out = EncodeCodePoint(out, 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else {
            throw std::invalid_argument("scrambled text holds a lone surrogate at unit " + std::to_string(i));
        }
    }
    bytes.resize(static_cast<size_t>(out - bytes.data()));
    return bytes;
}

// The Date header as the server sent it: the first header of exactly that name.
engine::DateTime DateOf(const engine::HttpResponse& response) {
    if (!response.received() || response.status < 200 || response.status >= 400) return {};
    for (const auto& [name, value] : response.headers) {
        if (name == "Date") return engine::DateTime::ParseHttpDate(value).value_or(engine::DateTime{});
    }
    return {};
}

}  // namespace

const std::array<engine::Color, 10>& ConstValue::Colors() {
    static const std::array<engine::Color, 10> colors = {{
        {0.5f, 0.5f, 0.5f, 1},                   // grey
        {1, 1, 1, 1},                            // white
        {0, 1, 0, 1},                            // green
        {0, 0, 1, 1},                            // blue
        {0, 251 / 255.0f, 1, 1},                 // cyan
        {116 / 255.0f, 214 / 255.0f, 0, 1},      // lime
        {7 / 255.0f, 0, 1, 1},                   // deep blue
        {127 / 255.0f, 0, 156 / 255.0f, 1},      // purple
        {1, 235 / 255.0f, 4 / 255.0f, 1},        // yellow
        {1, 0, 0, 1},                            // red
    }};
    return colors;
}

std::string ConstValue::XorEncryptDecrypt(std::string_view data, char16_t key) {
    std::u16string units = Utf8ToUtf16(data);
    for (char16_t& unit : units) unit = static_cast<char16_t>(unit ^ key);
    return Utf16ToUtf8(units);
}

engine::DateTime ConstValue::GetNetDateTime() {
    const std::string url = engine::Settings::GetString("date_server_url");
    if (url.empty()) return {};
    try {
        return DateOf(engine::Http::Get(url, std::chrono::milliseconds(1000)));
    } catch (const std::exception&) {
        return {};
    }
}
