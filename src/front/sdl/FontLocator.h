#pragma once
#include <string>

// A font file and the face within it (collections such as .ttc hold several).
struct FontFace {
    std::string file;
    int index = 0;
};

// The two faces the game's text is drawn in: body text, and the display face of titles and names.
struct FontFaces {
    FontFace body;
    FontFace display;
};

// Finds the fonts the game's Chinese text is drawn with: the file given on the command line for
// every text, else the theme's families through fontconfig (a family that is missing gives way to
// the best match for Chinese), each checked to really cover the game's characters. Used by the
// window and the screenshot.
class FontLocator {
public:
    // Throws std::runtime_error naming the cause and the remedy when no font can be had.
    static FontFaces Find(const std::string& fontFile);
};
