#pragma once
#include <cstdint>
#include <vector>

#include "engine/Button.h"
#include "engine/Gradient.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Polygon.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/canvas/PointerInput.h"
#include "front/web/LabelCache.h"
#include "front/web/WebCanvas.h"

// Draws the placed objects on the page's canvas the way the window draws them: per object its
// Image (rounded by cornerRadius), Gradient and Polygon, a Scrollbar's fill as a gauge, a Button's
// hover, pressed and disabled looks, then its Text (on its plate, if it has one), or an
// InputField's text, placeholder, caret and focus frame. The canvas holds the 1080 x 1920 canvas
// whole, scaled to its pixels. A frame whose objects all look as they did is not drawn again. The
// browser game draws each animation frame with it.
class CanvasDrawer {
public:
    // Whether it drew: false when nothing changed since the frame drawn last.
    bool Draw(const std::vector<Placement>& placed, const PointerLook& look, bool caretShown);
    // The next Draw draws whatever it is given: the canvas was resized or cleared.
    void Invalidate() { drawnSignatures_.clear(); }
    // A point in the canvas element's pixels, as drawn last, on the 1080 x 1920 canvas.
    CanvasPoint ToCanvas(float x, float y) const { return {(x - offsetX_) / scale_, (y - offsetY_) / scale_}; }

private:
    PixelRect ToPixels(const engine::Rect& rect) const;
    void DrawObject(const Placement& placement, const PointerLook& look, bool caretShown);
    void DrawPolygon(const engine::Polygon& polygon, const engine::Rect& box, const PixelRect& clip);
    void DrawGauge(const engine::Scrollbar& gauge, const PixelRect& area, int radius);
    void DrawButtonLook(const engine::Button& button, const PointerLook& look, const PixelRect& area, int radius);
    void DrawLabel(const engine::Text& text, const PixelRect& area);
    // The label's plate, faded as its text is.
    void DrawPlate(const engine::TextPlate& plate, float opacity, int textX, int textWidth, const PixelRect& area);
    void DrawField(const engine::InputField& field, const engine::Text* style, const PixelRect& area, bool focused,
                   bool caretShown);
    LabelStyle FieldStyle(const engine::InputField& field, const engine::Text* style) const;
    void DrawLines(const LaidOutLabel& label, const LabelStyle& style, int left, int top) const;
    // Whether any object looks different from the frame drawn last; remembers this frame's looks.
    bool Changed(const std::vector<Placement>& placed, const PointerLook& look, bool caretShown);

    LabelCache labels_;
    float scale_ = 1;
    float offsetX_ = 0;
    float offsetY_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<float> corners_;  // the polygon being drawn, in pixels
    std::vector<uint64_t> signatures_;
    std::vector<uint64_t> drawnSignatures_;
};
