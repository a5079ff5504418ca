#pragma once
#include "engine/Color.h"

// How a button looks: its fill, its caption's colour and, when given, a caption of its own. Theme
// names the looks a button takes besides the one it is built with.
struct ButtonLook {
    engine::Color fill;
    engine::Color caption;
    const char* text = nullptr;  // keeps the button's own caption when null
};
