/*
 * Keeps one open font for each pair of face and pixel size. The constructor starts SDL_ttf and
 * opens both faces at a probe size, so an unreadable file fails at once and AtSize has a font to
 * fall back on. AtSize opens other sizes when they are first asked for, and the destructor closes
 * them all.
 */
#include "front/sdl/FontSet.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {
constexpr int kSmallestPixels = 4;
constexpr int kLargestPixels = 1024;
constexpr int kProbePixels = 40;
}  // namespace

FontSet::FontSet(FontFaces faces) : faces_(std::move(faces)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    try {
        Probe(engine::TextFace::Body);
        Probe(engine::TextFace::Display);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the first face is closed
        // here, before SDL_ttf shuts down.
        for (auto& [key, font] : fonts_) TTF_CloseFont(font);
        TTF_Quit();
        throw;
    }
}

FontSet::~FontSet() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

void FontSet::Probe(engine::TextFace face) {
    TTF_Font* probe = Open(face, kProbePixels);
    if (!probe) throw std::runtime_error("cannot read the font " + FaceOf(face).file + ": " + TTF_GetError());
    fonts_[{face, kProbePixels}] = probe;
}

const FontFace& FontSet::FaceOf(engine::TextFace face) const {
    return face == engine::TextFace::Display ? faces_.display : faces_.body;
}

TTF_Font* FontSet::Open(engine::TextFace face, int pixels) const {
    const FontFace& file = FaceOf(face);
    return TTF_OpenFontIndex(file.file.c_str(), pixels, file.index);
}

TTF_Font& FontSet::AtSize(engine::TextFace face, int pixels) {
    // Clamped before the lookup, so sizes 2 and 4 share one entry and 5000 opens as 1024.
    pixels = std::clamp(pixels, kSmallestPixels, kLargestPixels);
    auto found = fonts_.find({face, pixels});
    if (found != fonts_.end()) return *found->second;
    TTF_Font* font = Open(face, pixels);
    // The face opened once already, so only memory can fail here; fall back to its probe size.
    if (!font) return *fonts_.at({face, kProbePixels});
    fonts_[{face, pixels}] = font;
    return *font;
}
