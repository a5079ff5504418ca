#pragma once
#include <string>

// How the game window opens: its first size in window units, its title and the font to draw
// text with (empty: the Chinese font that fontconfig finds). main fills it; RunWindow reads it.
struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "修仙 xiuxian";
    std::string fontFile;
};
