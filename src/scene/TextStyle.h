#pragma once
#include "engine/Color.h"
#include "engine/Text.h"
#include "scene/Theme.h"

// How a label looks: its size, colour and alignment, parchment body text unless told otherwise.
// The widgets' field tables carry one per label.
struct TextStyle {
    float fontSize = Theme::kText;
    engine::Color color = Theme::kParchment;
    engine::TextAlign alignment = engine::TextAlign::MiddleCenter;
};
