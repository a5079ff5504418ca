#pragma once
#include <string>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A text label: its text (with optional rich-text colour tags), colour, size and alignment
// within its object's rectangle. Panels write it; front ends draw it.
class Text : public Component {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 40;  // canvas units
    TextAlign alignment = TextAlign::MiddleCenter;
    bool richText = true;
};

}  // namespace engine
