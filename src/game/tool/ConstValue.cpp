#include "game/tool/ConstValue.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/Http.h"
#include "engine/Settings.h"
#include "game/tool/NetDateMoment.h"
#include "game/tool/Utf8.h"

namespace {

constexpr bool IsSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
constexpr bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Scrambles the ASCII bytes from `in` up to the first that is not ASCII, eight at a time where it
// can, with a key below U+0080, which keeps them ASCII; returns how many it wrote to `out`.
size_t ScrambleAscii(const char* in, const char* end, char* out, uint8_t key) {
    constexpr uint64_t kTopBits = 0x8080808080808080;
    const uint64_t keys = 0x0101010101010101 * key;
    const char* const start = in;
    for (uint64_t word; end - in >= 8; in += 8, out += 8) {
        std::memcpy(&word, in, sizeof word);
        if (word & kTopBits) break;
        word ^= keys;
        std::memcpy(out, &word, sizeof word);
    }
    while (in < end && static_cast<uint8_t>(*in) < 0x80) *out++ = static_cast<char>(*in++ ^ key);
    return static_cast<size_t>(in - start);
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

std::string ConstValue::UnlocksAt(int32_t grade) { return std::to_string(grade) + "级解锁"; }

const std::array<engine::Color, 10>& ConstValue::Colors() {
    static const std::array<engine::Color, 10> colors = {{
        {0.5f, 0.5f, 0.5f, 1},               // grey
        {1, 1, 1, 1},                        // white
        {0, 1, 0, 1},                        // green
        {0, 0, 1, 1},                        // blue
        {0, 251 / 255.0f, 1, 1},             // cyan
        {116 / 255.0f, 214 / 255.0f, 0, 1},  // lime
        {7 / 255.0f, 0, 1, 1},               // deep blue
        {127 / 255.0f, 0, 156 / 255.0f, 1},  // purple
        {1, 235 / 255.0f, 4 / 255.0f, 1},    // yellow
        {1, 0, 0, 1},                        // red
    }};
    return colors;
}

std::string ConstValue::XorEncryptDecrypt(std::string_view data, char16_t key) {
    // The text's UTF-16 units are scrambled one by one and written straight back as UTF-8,
    // joining surrogate pairs. A lone surrogate is remembered rather than thrown at once, so that
    // text further on which is not UTF-8 is reported first, as the decoder would. Sized for the
    // worst case: a text has no more UTF-16 units than UTF-8 bytes, and a unit takes at most three;
    // a key below U+0080 keeps every unit in its UTF-8 length class, and so the text's length.
    std::string bytes(key < 0x80 ? data.size() : data.size() * 3, '\0');
    char* out = bytes.data();
    uint32_t high = 0;  // a high surrogate waiting for its low one, or 0
    std::optional<size_t> lone;
    size_t count = 0;
    const auto take = [&](uint32_t unit) {
        const size_t index = count++;
        if (high) {
            const uint32_t first = std::exchange(high, 0);
            if (IsLowSurrogate(unit)) {
                out = Utf8::Write(out, 0x10000 + ((first - 0xD800) << 10) + (unit - 0xDC00));
                return;
            }
            if (!lone) lone = index - 1;
        }
        if (!IsSurrogate(unit))
            out = Utf8::Write(out, unit);
        else if (IsHighSurrogate(unit))
            high = unit;
        else if (!lone)
            lone = index;
    };
    for (size_t at = 0; at < data.size();) {
        // A save's JSON is ASCII but for its Chinese names.
        if (key < 0x80 && !high) {
            const size_t run =
                ScrambleAscii(data.data() + at, data.data() + data.size(), out, static_cast<uint8_t>(key));
            at += run;
            out += run;
            count += run;
            if (at == data.size()) break;
        }
        const auto byte = static_cast<uint8_t>(data[at]);
        const uint32_t point = byte < 0x80 ? (++at, byte) : Utf8::Decode(data, at);
        if (point < 0x10000) {
            take(point ^ key);
        } else {
            take((0xD800 + ((point - 0x10000) >> 10)) ^ key);
            take((0xDC00 + ((point - 0x10000) & 0x3FF)) ^ key);
        }
    }
    if (high && !lone) lone = count - 1;
    if (lone) throw std::invalid_argument("scrambled text holds a lone surrogate at unit " + std::to_string(*lone));
    bytes.resize(static_cast<size_t>(out - bytes.data()));
    return bytes;
}

engine::DateTime ConstValue::GetNetDateTime() {
    return NetDateMoment::Read([] { return AskDateServer(DateServerUrl()); });
}

std::string ConstValue::DateServerUrl() { return engine::Settings::GetString("date_server_url"); }

engine::DateTime ConstValue::AskDateServer(const std::string& url) {
    if (url.empty()) return {};
    try {
        return DateOf(engine::Http::Get(url, std::chrono::milliseconds(1000)));
    } catch (const std::exception&) {
        return {};
    }
}
