#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Which of the two faces a label is drawn in: the plain face of body text, or the display face of
// titles and names. Front ends map each to a font.
enum class TextFace { Body, Display };

// A text label: its text (with optional rich-text colour tags), colour, size, face and alignment
// within its object's rectangle. Panels write it; front ends draw it.
class Text : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 40;  // canvas units
    TextAlign alignment = TextAlign::MiddleCenter;
    TextFace face = TextFace::Body;
    bool richText = true;
};

}  // namespace engine
