#pragma once
#include <SDL.h>

#include <cstddef>
#include <string>
#include <unordered_map>

#include "front/canvas/LabelStyle.h"
#include "front/sdl/FontSet.h"

// The window's name for the look of a label.
using TextStyle = LabelStyle;

// A label rendered once into a texture, `width` x `height` pixels; no texture for empty text.
// `wrapped` tells that a line was broken where the text has no break, and `unwrappedWidth` how
// wide its widest line is unbroken at the size drawn: the layout check reads them.
struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool wrapped = false;
    int unwrappedWidth = 0;
};

// Rendered labels kept as textures, one per label, rendered again only when the label's text,
// size, face, colour or wrapping changes; its opacity alone is applied as the texture is drawn.
// The scene renderer draws every Text and InputField through it.
class TextCache {
public:
    TextCache(SDL_Renderer& renderer, FontSet& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The label of `owner` (a control) in this style.
    const RenderedText& Get(const void* owner, const TextStyle& style);
    // Frees the labels not asked for since the last sweep (their controls are gone or hidden).
    void Sweep();

    // How many times any label was rendered.
    size_t renders() const { return renders_; }

private:
    struct Entry {
        TextStyle style;
        RenderedText rendered;
        bool used = true;
    };

    RenderedText Render(const TextStyle& style);

    SDL_Renderer& renderer_;
    FontSet& fonts_;
    std::unordered_map<const void*, Entry> entries_;
    // The style asked for, made opaque: kept between asks so that comparing it allocates nothing.
    TextStyle opaque_;
    size_t renders_ = 0;
};
