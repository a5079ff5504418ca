#pragma once
#include <SDL.h>

#include <vector>

#include "engine/Text.h"
#include "front/sdl/CanvasPlacement.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/Letterbox.h"
#include "front/sdl/SceneInput.h"
#include "front/sdl/TextCache.h"

// Draws the placed objects onto an SDL renderer at its real output size, the canvas letterboxed:
// per object its Image (rounded by cornerRadius), a Scrollbar's fill as a gauge, a Button's
// hover, pressed and disabled looks, then its Text, or an InputField's text, placeholder, caret
// and focus frame (styled by a Text on the same object, whose own text is not drawn). The window
// and the screenshot draw with it.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer& renderer, FontSet& fonts);

    // Clears the output and draws; the caller presents or reads the pixels.
    void Draw(const std::vector<Placement>& placed, const PointerLook& look, bool caretShown);

    // How many times any label was rendered into a texture.
    size_t textRenders() const { return texts_.renders(); }

private:
    void DrawObject(const Placement& placement, const PointerLook& look, bool caretShown);
    void DrawField(const Placement& placement, const engine::InputField& field, const engine::Text* style,
                   bool focused, bool caretShown);
    // Draws the label aligned in the area and returns where it went (empty text: a zero-width
    // rectangle where it would start).
    SDL_Rect DrawLabel(const void* owner, const TextStyle& style, engine::TextAlign alignment, const SDL_Rect& area);
    TextStyle LabelStyle(const engine::Text& text, const SDL_Rect& area) const;
    void Fill(const SDL_Rect& area, int radius, const engine::Color& color);
    void SetClip(const engine::Rect& clip);

    SDL_Renderer& renderer_;
    TextCache texts_;
    Letterbox view_{1, 1};
    SDL_Rect clip_{0, 0, 0, 0};
};
