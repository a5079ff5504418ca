#pragma once
#include "engine/Color.h"
#include "engine/Text.h"

// How a label looks: its size, colour, alignment and face. Theme names the roles a label can take
// (title, value, caption, hint, price, ...); the widgets' field tables carry one per label.
struct TextStyle {
    float fontSize;
    engine::Color color;
    engine::TextAlign alignment = engine::TextAlign::MiddleCenter;
    engine::TextFace face = engine::TextFace::Body;

    // The same look, aligned otherwise.
    constexpr TextStyle Aligned(engine::TextAlign to) const { return {fontSize, color, to, face}; }
    constexpr TextStyle Left() const { return Aligned(engine::TextAlign::MiddleLeft); }
    constexpr TextStyle Right() const { return Aligned(engine::TextAlign::MiddleRight); }
};
