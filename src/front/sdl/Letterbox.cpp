/*
 * Fits the canvas into an area by the smaller of the two side ratios, then maps both ways with
 * that one scale and the centring offsets.
 */
#include "front/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

// Sizes of at least 1 keep scale_ above zero for ToCanvas's division; 1080 x 2400 gives scale 1
// and offsetY_ 240.
Letterbox::Letterbox(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      scale_(std::min(width_ / kCanvasWidth, height_ / kCanvasHeight)),
      offsetX_((width_ - kCanvasWidth * scale_) / 2),
      offsetY_((height_ - kCanvasHeight * scale_) / 2) {}

SDL_Rect Letterbox::ToArea(const engine::Rect& rect) const {
    const int left = static_cast<int>(std::lround(offsetX_ + rect.x * scale_));
    const int top = static_cast<int>(std::lround(offsetY_ + rect.y * scale_));
    const int right = static_cast<int>(std::lround(offsetX_ + (rect.x + rect.w) * scale_));
    const int bottom = static_cast<int>(std::lround(offsetY_ + (rect.y + rect.h) * scale_));
    return {left, top, right - left, bottom - top};
}

SDL_FPoint Letterbox::ToCanvas(float x, float y) const { return {(x - offsetX_) / scale_, (y - offsetY_) / scale_}; }
