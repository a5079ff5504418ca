#pragma once
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/Text.h"

// How a label is to look: everything that changes its drawn pixels. The window's text cache and
// the browser's label cache key their labels by it.
struct LabelStyle {
    enum class Justify { Left, Center, Right };

    std::string text;
    bool richText = true;
    engine::Color color;
    int pixels = 40;  // font size
    engine::TextFace face = engine::TextFace::Body;
    int wrapWidth = 0;  // pixels; 0 for no wrapping
    int fitPixels = 0;  // above 0: the smallest size a line too wide shrinks to before it wraps
    Justify justify = Justify::Left;
    int outlinePixels = 0;  // 0 for no outline
    engine::Color outlineColor;
    std::optional<engine::LegibleGround> legibleRuns;  // the label's (engine::Text::legibleRuns)
    float scale = 1;                                   // pixels per canvas unit, for the runs' plates

    friend bool operator==(const LabelStyle&, const LabelStyle&) = default;
};
