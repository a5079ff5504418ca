#include "front/web/WebCanvas.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

// The page's drawing context is Module.canvasContext; its font is the family "xiuxian", which the
// page loads from the font files served beside it before the game's first frame.
EM_JS(int, xiuxian_canvas_width, (), { return Module.canvasContext.canvas.width; });
EM_JS(int, xiuxian_canvas_height, (), { return Module.canvasContext.canvas.height; });

EM_JS(void, xiuxian_canvas_fill, (int x, int y, int w, int h, int radius, int r, int g, int b, double a), {
    var context = Module.canvasContext;
    context.fillStyle = "rgba(" + r + "," + g + "," + b + "," + a + ")";
    if (radius <= 0) {
        context.fillRect(x, y, w, h);
        return;
    }
    context.beginPath();
    context.roundRect(x, y, w, h, radius);
    context.fill();
});

EM_JS(void, xiuxian_canvas_clip, (int x, int y, int w, int h), {
    var context = Module.canvasContext;
    context.restore();
    context.save();
    context.beginPath();
    context.rect(x, y, w, h);
    context.clip();
});

EM_JS(void, xiuxian_canvas_unclip, (), {
    Module.canvasContext.restore();
    Module.canvasContext.save();
});

EM_JS(int, xiuxian_canvas_measure, (const char* text, int pixels), {
    var context = Module.canvasContext;
    context.font = pixels + "px xiuxian";
    return Math.round(context.measureText(UTF8ToString(text)).width);
});

EM_JS(int, xiuxian_canvas_metric, (int pixels, int which), {
    var metrics = Module.fontMetrics;
    return Math.ceil(pixels * (which === 0 ? metrics.lineSkip : metrics.ascent));
});

EM_JS(void, xiuxian_canvas_text, (const char* text, int pixels, int x, int baseline, int r, int g, int b, double a), {
    var context = Module.canvasContext;
    context.font = pixels + "px xiuxian";
    context.textBaseline = "alphabetic";
    context.fillStyle = "rgba(" + r + "," + g + "," + b + "," + a + ")";
    context.fillText(UTF8ToString(text), x, baseline);
});

namespace {

int Byte(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

double Alpha(float a) { return Byte(a) / 255.0; }

}  // namespace

int WebCanvas::width() { return xiuxian_canvas_width(); }
int WebCanvas::height() { return xiuxian_canvas_height(); }

void WebCanvas::Clear(const engine::Color& color) { Fill({0, 0, width(), height()}, 0, color); }

void WebCanvas::Fill(const PixelRect& area, int radius, const engine::Color& color) {
    if (area.empty() || Byte(color.a) == 0) return;
    xiuxian_canvas_fill(area.x, area.y, area.w, area.h, radius, Byte(color.r), Byte(color.g), Byte(color.b),
                        Alpha(color.a));
}

void WebCanvas::Clip(const PixelRect& area) { xiuxian_canvas_clip(area.x, area.y, area.w, area.h); }
void WebCanvas::Unclip() { xiuxian_canvas_unclip(); }

int WebCanvas::MeasureText(const std::string& text, int pixels) { return xiuxian_canvas_measure(text.c_str(), pixels); }
int WebCanvas::LineSkip(int pixels) { return xiuxian_canvas_metric(pixels, 0); }
int WebCanvas::Ascent(int pixels) { return xiuxian_canvas_metric(pixels, 1); }

void WebCanvas::DrawText(const std::string& text, int pixels, int x, int top, const engine::Color& color) {
    if (text.empty() || Byte(color.a) == 0) return;
    xiuxian_canvas_text(text.c_str(), pixels, x, top + Ascent(pixels), Byte(color.r), Byte(color.g), Byte(color.b),
                        Alpha(color.a));
}
