#pragma once
#include <SDL_ttf.h>

#include <map>

#include "front/sdl/FontLocator.h"

// One font face opened at every pixel size the screen asks for, each opened once. The text
// cache measures and renders with it; it holds SDL_ttf open while it lives.
class FontSet {
public:
    // Throws std::runtime_error when SDL_ttf cannot start or cannot read the face.
    explicit FontSet(FontFace face);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    TTF_Font& AtSize(int pixels);

private:
    TTF_Font* Open(int pixels) const;

    FontFace face_;
    std::map<int, TTF_Font*> fonts_;
};
