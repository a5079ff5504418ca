#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// An RGBA colour with components from 0 to 1, as controls carry it and front ends draw it.
// Used by every control, by rich-text colour tags and by the game's grade colour table.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#rrggbb", "#rrggbbaa" or a colour name (red, green, blue, white, black, yellow, cyan,
    // magenta, grey/gray, orange, purple, lime); nothing for anything else.
    static std::optional<Color> Parse(std::string_view text);
    // How far apart two colours read, by their relative luminance, from 1 (the same) to 21 (black
    // on white); the alpha is left aside. Readable text keeps 4.5:1 to what lies behind it, large text 3:1.
    static double Contrast(const Color& a, const Color& b);

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
