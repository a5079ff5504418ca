#pragma once
#include <SDL.h>

#include "engine/Rect.h"
#include "front/canvas/CanvasPlacement.h"

// The 1080 x 1920 canvas fitted whole into an area of the screen, centred, with bars on the
// sides that do not match its shape. The renderer maps to pixels with it, the input back to canvas.
class Letterbox {
public:
    static constexpr float kCanvasWidth = CanvasPlacement::kCanvasWidth;
    static constexpr float kCanvasHeight = CanvasPlacement::kCanvasHeight;

    // An area `width` x `height` in the units of whoever uses it (pixels, window units).
    Letterbox(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Area units per canvas unit.
    float scale() const { return scale_; }

    // Rounds the edges, so rectangles that touch on the canvas touch on the screen.
    SDL_Rect ToArea(const engine::Rect& rect) const;
    // A canvas point in area units, unrounded.
    SDL_FPoint ToPoint(float x, float y) const { return {offsetX_ + x * scale_, offsetY_ + y * scale_}; }
    SDL_FPoint ToCanvas(float x, float y) const;
    SDL_Rect canvasArea() const { return ToArea({0, 0, kCanvasWidth, kCanvasHeight}); }

private:
    int width_;
    int height_;
    float scale_;
    float offsetX_;
    float offsetY_;
};
