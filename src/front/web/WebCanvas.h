#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Text.h"
#include "front/canvas/PixelRect.h"

// The page's 2D canvas, drawn through the browser: square and rounded fills, vertical gradients,
// polygons, clipping, and text in the game's two faces measured and drawn by the browser's own
// text drawing. The canvas drawer
// draws every frame through it; the page (page/CanvasFit.js) owns the element and its size.
class WebCanvas {
public:
    // The canvas's size in pixels, as the page last set it.
    static int width();
    static int height();

    static void Clear(const engine::Color& color);
    // A rectangle, its corners rounded by `radius` pixels when that is above 0.
    static void Fill(const PixelRect& area, int radius, const engine::Color& color);
    // Each row of the area takes the mix of the two colours at its centre.
    static void FillGradient(const PixelRect& area, const engine::Color& top, const engine::Color& bottom);
    // The polygon through the corners (x, y pairs in pixels), by the even-odd rule.
    static void FillPolygon(const std::vector<float>& corners, const engine::Color& color);
    static void Clip(const PixelRect& area);
    static void Unclip();

    // The width in pixels of a line of text at a font size in pixels.
    static int MeasureText(const std::string& text, engine::TextFace face, int pixels);
    // The distance from one line to the next, and from a line's top to its baseline.
    static int LineSkip(engine::TextFace face, int pixels);
    static int Ascent(engine::TextFace face, int pixels);
    // One run of text whose line's top is at `top`, outlined `outlinePixels` wide (0: none).
    static void DrawText(const std::string& text, engine::TextFace face, int pixels, int x, int top,
                         const engine::Color& color, int outlinePixels = 0, const engine::Color& outline = {});
};
