/*
 * Appends integers and quoted strings to the text that the record walk builds up. Strings are
 * copied in runs, broken only where a character needs an escape.
 */
#include "game/config/JsonWriter.h"

#include <charconv>

#include "game/tool/Utf8.h"

void JsonWriter::AppendInteger(std::string& text, int64_t value) {
    // The longest 64-bit value takes 20 characters, sign included, so the buffer cannot run out.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

void JsonWriter::AppendText(std::string& text, std::string_view value) {
    static constexpr char kHex[] = "0123456789abcdef";
    text += '"';
    size_t plain = 0;  // the start of the bytes that go out as they stand
    for (size_t at = 0; at < value.size();) {
        const auto byte = static_cast<unsigned char>(value[at]);
        if (byte >= 0x80) {
            // Decode moves `at` past the whole character, which stays in the current run.
            Utf8::Decode(value, at);
            continue;
        }
        if (byte >= 0x20 && byte != '"' && byte != '\\') {
            ++at;
            continue;
        }
        text.append(value.substr(plain, at - plain));
        // The next run starts after the escaped byte: in a, newline, b the runs are "a" and "b".
        plain = ++at;
        switch (byte) {
            case '"': text += "\\\""; break;
            case '\\': text += "\\\\"; break;
            case '\b': text += "\\b"; break;
            case '\f': text += "\\f"; break;
            case '\n': text += "\\n"; break;
            case '\r': text += "\\r"; break;
            case '\t': text += "\\t"; break;
            default:
                text += "\\u00";
                text += kHex[byte >> 4];
                text += kHex[byte & 0xF];
        }
    }
    text.append(value.substr(plain));
    text += '"';
}
