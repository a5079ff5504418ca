#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// Reading and writing UTF-8 one code point at a time, strictly: overlong forms, encoded
// surrogates, values above U+10FFFF and cut-off sequences are refused. The save file's scramble
// and the JSON writer use it.
class Utf8 {
public:
    Utf8() = delete;

    // The code point at `at`, which moves past it; std::invalid_argument naming the byte where
    // the text stops being UTF-8.
    static uint32_t Decode(std::string_view text, size_t& at);
    // Writes the UTF-8 form of `point` (at most four bytes) at `out`; returns the byte after it.
    static char* Write(char* out, uint32_t point) {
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
};
