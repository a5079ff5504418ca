#pragma once
#include <SDL_ttf.h>

#include <map>
#include <utility>

#include "engine/Text.h"
#include "front/sdl/FontLocator.h"

// The game's two faces opened at every pixel size the screen asks for, each opened once. The text
// cache measures and renders with it; it holds SDL_ttf open while it lives.
class FontSet {
public:
    // Throws std::runtime_error when SDL_ttf cannot start or cannot read a face.
    explicit FontSet(FontFaces faces);
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    TTF_Font& AtSize(engine::TextFace face, int pixels);

private:
    const FontFace& FaceOf(engine::TextFace face) const;
    TTF_Font* Open(engine::TextFace face, int pixels) const;
    // Opens the face at one size or throws, naming the file.
    void Probe(engine::TextFace face);

    FontFaces faces_;
    std::map<std::pair<engine::TextFace, int>, TTF_Font*> fonts_;
};
