/*
 * Turns colour text into Color values and measures the contrast between two colours. Parse sends
 * text that starts with '#' to ParseHex, which reads it two digits at a time through HexByte, and
 * looks up other text in a fixed table of names. Text that fits neither gives an empty optional,
 * not an exception.
 */
#include "engine/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace engine {

namespace {

// Reads both cases of hex digit: "a0" gives 10 * 16 + 0 = 160. The length is not checked here;
// ParseHex passes exactly two characters.
std::optional<int> HexByte(std::string_view two) {
    int value = 0;
    for (char c : two) {
        value *= 16;
        if (c >= '0' && c <= '9')
            value += c - '0';
        else if (c >= 'a' && c <= 'f')
            value += c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            value += c - 'A' + 10;
        else
            return std::nullopt;
    }
    return value;
}

std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so the six-digit form comes out opaque.
    std::array<uint8_t, 4> bytes{0, 0, 0, 255};
    for (size_t i = 0; i * 2 < hex.size(); ++i) {
        auto byte = HexByte(hex.substr(i * 2, 2));
        if (!byte) return std::nullopt;
        bytes[i] = static_cast<uint8_t>(*byte);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
    static const std::pair<std::string_view, Color> kNamed[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},   {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"purple", {0.5f, 0, 0.5f, 1}},
        {"lime", {0, 1, 0, 1}},
    };
    // The table holds lower-case names, so "Red" matches only after folding.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, color] : kNamed)
        if (name == lower) return color;
    return std::nullopt;
}

double Color::Contrast(const Color& a, const Color& b) {
    // Undoes the sRGB curve, since luminance weights apply to linear light.
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const auto luminance = [&](const Color& color) {
        return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter one goes on top, so argument order does not matter. Black and white give 1.05 /
    // 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace engine
