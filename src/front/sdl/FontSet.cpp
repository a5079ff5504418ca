#include "front/sdl/FontSet.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {
constexpr int kSmallestPixels = 4;
constexpr int kLargestPixels = 1024;
}  // namespace

FontSet::FontSet(FontFace face) : face_(std::move(face)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    TTF_Font* probe = Open(40);
    if (!probe) {
        const std::string error = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("cannot read the font " + face_.file + ": " + error);
    }
    fonts_[40] = probe;
}

FontSet::~FontSet() {
    for (auto& [pixels, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* FontSet::Open(int pixels) const {
    return TTF_OpenFontIndex(face_.file.c_str(), pixels, face_.index);
}

TTF_Font& FontSet::AtSize(int pixels) {
    pixels = std::clamp(pixels, kSmallestPixels, kLargestPixels);
    auto found = fonts_.find(pixels);
    if (found != fonts_.end()) return *found->second;
    TTF_Font* font = Open(pixels);
    // The face opened once already, so only memory can fail here; fall back to a size we hold.
    if (!font) return *fonts_.begin()->second;
    fonts_[pixels] = font;
    return *font;
}
