#pragma once
#include <string>

// A font file and the face within it (collections such as .ttc hold several).
struct FontFace {
    std::string file;
    int index = 0;
};

// Finds the font the game's Chinese text is drawn with: the file given on the command line, else
// the best fontconfig match for Chinese that really covers the game's characters. Used by the
// window and the screenshot.
class FontLocator {
public:
    // Throws std::runtime_error naming the cause and the remedy when no font can be had.
    static FontFace Find(const std::string& fontFile);
};
