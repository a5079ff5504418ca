#pragma once
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Which of the two faces a label is drawn in: the plain face of body text, or the display face of
// titles and names. Front ends map each to a font.
enum class TextFace { Body, Display };

// A band drawn behind a label's text: as tall as the label's rectangle less `inset` at the top and
// the bottom, and as wide as the text as it is drawn plus `padding` at either side, filled with
// `fill` (which may be translucent) and framed by an `edgeWidth` line in `edge`. Floating messages and names in colours of their own
// stand on one.
struct TextPlate {
    Color fill;
    Color edge;
    float padding = 0;    // canvas units
    float edgeWidth = 0;  // canvas units
    float inset = 0;      // canvas units

    friend bool operator==(const TextPlate&, const TextPlate&) = default;
};

// A text label: its text (with optional rich-text colour tags), colour, size, face and alignment
// within its object's rectangle, and the plate it stands on, if any. Panels write it; front ends
// draw it.
class Text : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 40;  // canvas units
    TextAlign alignment = TextAlign::MiddleCenter;
    TextFace face = TextFace::Body;
    bool richText = true;
    std::optional<TextPlate> plate;
};

}  // namespace engine
