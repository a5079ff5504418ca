#pragma once
#include "engine/Color.h"

// How the front ends draw what the scene leaves to them: the canvas behind everything, the bars
// beside a letterboxed canvas, a button's hover, pressed and disabled tints, and an input field's
// text, padding, focus frame and caret (sizes in canvas units). The window and the browser page
// draw with the same looks.
struct ControlLook {
    static constexpr engine::Color kCanvas = engine::Color::FromBytes(20, 20, 26);
    static constexpr engine::Color kBars = engine::Color::FromBytes(0, 0, 0);
    static constexpr engine::Color kHoverTint{1, 1, 1, 0.14f};
    static constexpr engine::Color kPressedTint{0, 0, 0, 0.28f};
    static constexpr engine::Color kDisabledTint{0, 0, 0, 0.4f};
    static constexpr engine::Color kFocusFrame{1, 0.84f, 0.3f, 1};
    static constexpr engine::Color kFieldText{0.15f, 0.15f, 0.15f, 1};
    static constexpr float kFieldFontSize = 40;
    static constexpr float kFieldPadding = 16;  // between a field's edge and its text
    static constexpr float kFocusFrameWidth = 4;
    static constexpr float kCaretWidth = 4;
    static constexpr double kCaretBlinkMs = 500;
};
