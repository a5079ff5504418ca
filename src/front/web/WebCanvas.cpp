/*
 * Turns drawing calls into operations on the page's 2D context. The drawing methods skip empty
 * input, convert colours from floats to bytes plus an alpha, and pass plain numbers and pointers
 * to the JavaScript functions, which set the styles they need on each call. The clip is state of
 * the context and limits every later draw until it is replaced or lifted. Text widths are cached
 * across calls, so the page's fonts must be loaded before the first measure.
 */
#include "front/web/WebCanvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

// The page's drawing context is Module.canvasContext; the faces are the font lists of
// Module.fonts (body, display), which the page loads from the font files served beside it before
// the game starts, with their line metrics in Module.fontMetrics.
// The page's JavaScript below stays as written: the C++ formatter would break its operators.
// clang-format off
EM_JS(int, xiuxian_canvas_width, (), { return Module.canvasContext.canvas.width; });
EM_JS(int, xiuxian_canvas_height, (), { return Module.canvasContext.canvas.height; });

EM_JS(void, xiuxian_canvas_fill, (int x, int y, int w, int h, int radius, int r, int g, int b, double a), {
    var context = Module.canvasContext;
    context.fillStyle = "rgba(" + r + "," + g + "," + b + "," + a + ")";
    if (radius <= 0) {
        // Square corners take the plain path, which also keeps a negative radius away from
        // roundRect, where it would throw.
        context.fillRect(x, y, w, h);
        return;
    }
    context.beginPath();
    context.roundRect(x, y, w, h, radius);
    context.fill();
});

// The gradient's ends are canvas coordinates, y and y + h, so each rectangle needs a gradient of
// its own.
EM_JS(void, xiuxian_canvas_gradient, (int x, int y, int w, int h, int r0, int g0, int b0, double a0, int r1, int g1,
                                      int b1, double a1), {
    var context = Module.canvasContext;
    var gradient = context.createLinearGradient(0, y, 0, y + h);
    gradient.addColorStop(0, "rgba(" + r0 + "," + g0 + "," + b0 + "," + a0 + ")");
    gradient.addColorStop(1, "rgba(" + r1 + "," + g1 + "," + b1 + "," + a1 + ")");
    context.fillStyle = gradient;
    context.fillRect(x, y, w, h);
});

// The pointer is a byte address in the game's memory, while HEAPF32 counts four-byte floats:
// address 4096 becomes index 1024, and corner 2 is read from 1028 and 1029.
EM_JS(void, xiuxian_canvas_polygon, (const float* corners, int count, int r, int g, int b, double a), {
    var context = Module.canvasContext;
    var at = corners >> 2;
    context.beginPath();
    context.moveTo(HEAPF32[at], HEAPF32[at + 1]);
    for (var i = 1; i < count; ++i) context.lineTo(HEAPF32[at + 2 * i], HEAPF32[at + 2 * i + 1]);
    context.closePath();
    context.fillStyle = "rgba(" + r + "," + g + "," + b + "," + a + ")";
    context.fill("evenodd");
});

// Restoring before saving keeps a single saved state, the unclipped one. Without the restore a new
// clip would only narrow the one in force, since the canvas intersects clips. On the first call
// there is nothing to restore, which the canvas ignores.
EM_JS(void, xiuxian_canvas_clip, (int x, int y, int w, int h), {
    var context = Module.canvasContext;
    context.restore();
    context.save();
    context.beginPath();
    context.rect(x, y, w, h);
    context.clip();
});

// Saves again at once, so the next clip has an unclipped state to return to.
EM_JS(void, xiuxian_canvas_unclip, (), {
    Module.canvasContext.restore();
    Module.canvasContext.save();
});

// Rounded to whole pixels, so the widths of two pieces can add up to slightly more or less than
// the width of both together.
EM_JS(int, xiuxian_canvas_measure, (const char* text, int face, int pixels), {
    var context = Module.canvasContext;
    context.font = pixels + "px " + Module.fonts[face];
    return Math.round(context.measureText(UTF8ToString(text)).width);
});

// The metrics are multiples of the font size. Rounding up keeps rows from being cut short: a ratio
// of 1.2 at 24 pixels gives 28.8, so 29.
EM_JS(int, xiuxian_canvas_metric, (int face, int pixels, int which), {
    var metrics = Module.fontMetrics[face];
    return Math.ceil(pixels * (which === 0 ? metrics.lineSkip : metrics.ascent));
});

EM_JS(void, xiuxian_canvas_text, (const char* text, int face, int pixels, int x, int baseline, int r, int g, int b,
                                  double a, int rim, int rr, int rg, int rb, double ra), {
    var context = Module.canvasContext;
    context.font = pixels + "px " + Module.fonts[face];
    context.textBaseline = "alphabetic";
    if (rim > 0) {
        context.lineJoin = "round";
        context.lineWidth = 2 * rim;
        context.strokeStyle = "rgba(" + rr + "," + rg + "," + rb + "," + ra + ")";
        context.strokeText(UTF8ToString(text), x, baseline);
    }
    context.fillStyle = "rgba(" + r + "," + g + "," + b + "," + a + ")";
    context.fillText(UTF8ToString(text), x, baseline);
});
// clang-format on

namespace {

int Byte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Goes through Byte so that the drawn alpha agrees with the tests for Byte(color.a) == 0: 0.001 is
// 0 in both.
double Alpha(float a) { return Byte(a) / 255.0; }

// The page's family number of a face.
int FaceIndex(engine::TextFace face) { return face == engine::TextFace::Display ? 1 : 0; }

}  // namespace

int WebCanvas::width() { return xiuxian_canvas_width(); }
int WebCanvas::height() { return xiuxian_canvas_height(); }

// Paints over the old pixels instead of erasing them, so covering the last frame takes an opaque
// colour and no clip in force.
void WebCanvas::Clear(const engine::Color& color) { Fill({0, 0, width(), height()}, 0, color); }

void WebCanvas::Fill(const PixelRect& area, int radius, const engine::Color& color) {
    if (area.empty() || Byte(color.a) == 0) return;
    xiuxian_canvas_fill(area.x, area.y, area.w, area.h, radius, Byte(color.r), Byte(color.g), Byte(color.b),
                        Alpha(color.a));
}

void WebCanvas::FillGradient(const PixelRect& area, const engine::Color& top, const engine::Color& bottom) {
    if (area.empty()) return;
    xiuxian_canvas_gradient(area.x, area.y, area.w, area.h, Byte(top.r), Byte(top.g), Byte(top.b), Alpha(top.a),
                            Byte(bottom.r), Byte(bottom.g), Byte(bottom.b), Alpha(bottom.a));
}

void WebCanvas::FillPolygon(const std::vector<float>& corners, const engine::Color& color) {
    // Three corners are six floats; fewer enclose no area.
    if (corners.size() < 6 || Byte(color.a) == 0) return;
    xiuxian_canvas_polygon(corners.data(), static_cast<int>(corners.size() / 2), Byte(color.r), Byte(color.g),
                           Byte(color.b), Alpha(color.a));
}

void WebCanvas::Clip(const PixelRect& area) { xiuxian_canvas_clip(area.x, area.y, area.w, area.h); }
void WebCanvas::Unclip() { xiuxian_canvas_unclip(); }

// Widths already measured, by face, size and text: wrapping a label measures it a word or a
// character at a time, and the same pieces come back label after label. Emptied when it grows large.
int WebCanvas::MeasureText(const std::string& text, engine::TextFace face, int pixels) {
    static std::unordered_map<std::string, int> measured;
    constexpr size_t kMostKept = 20000;
    // The number ends at the first '|', so a '|' within the text cannot confuse two keys. Display
    // at 24 pixels with "Hi" gives "10024|Hi"; the faces stay apart for sizes below 10000.
    std::string key = std::to_string(FaceIndex(face) * 10000 + pixels);
    key += '|';
    key += text;
    if (const auto found = measured.find(key); found != measured.end()) return found->second;
    // Emptied before the insertion, so the map never holds more than kMostKept widths.
    if (measured.size() >= kMostKept) measured.clear();
    const int width = xiuxian_canvas_measure(text.c_str(), FaceIndex(face), pixels);
    measured.emplace(std::move(key), width);
    return width;
}

int WebCanvas::LineSkip(engine::TextFace face, int pixels) { return xiuxian_canvas_metric(FaceIndex(face), pixels, 0); }
int WebCanvas::Ascent(engine::TextFace face, int pixels) { return xiuxian_canvas_metric(FaceIndex(face), pixels, 1); }

void WebCanvas::DrawText(const std::string& text, engine::TextFace face, int pixels, int x, int top,
                         const engine::Color& color, int outlinePixels, const engine::Color& outline) {
    // Text with no visible alpha loses its outline too, as the outline's alpha is scaled by the
    // text's.
    if (text.empty() || Byte(color.a) == 0) return;
    // The canvas places text by its baseline: top 100 with an ascent of 18 draws at 118. An
    // outline alpha of 0.8 on text at 0.5 becomes 0.4, so both fade together.
    xiuxian_canvas_text(text.c_str(), FaceIndex(face), pixels, x, top + Ascent(face, pixels), Byte(color.r),
                        Byte(color.g), Byte(color.b), Alpha(color.a), outlinePixels, Byte(outline.r), Byte(outline.g),
                        Byte(outline.b), Alpha(outline.a * color.a));
}
