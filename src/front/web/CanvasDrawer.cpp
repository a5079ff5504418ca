/*
 * Paints the placed objects onto the web canvas, scaled to fit and centred between bars, and skips
 * the frame when nothing it would show has changed. Draw updates the scale and offsets, lets
 * Changed compare the frame's signatures with those last drawn, and then hands each placement to
 * DrawObject in list order, so later ones cover earlier ones. DrawObject turns layout units into
 * pixels and paints the object's components from the background up. Labels and fields get their
 * line layout from labels_, keyed by the component's address, and share DrawLines.
 */
#include "front/web/CanvasDrawer.h"

#include <algorithm>
#include <cmath>

#include "front/canvas/ControlLook.h"
#include "front/canvas/GaugeShape.h"
#include "front/canvas/LabelPlacement.h"
#include "front/canvas/PlacementSignature.h"
#include "front/canvas/PlateShape.h"

namespace {

// Narrows the left and right sides only; the width stops at 0 when the padding takes up the whole
// area.
PixelRect Inset(const PixelRect& area, int dx) { return {area.x + dx, area.y, std::max(0, area.w - 2 * dx), area.h}; }

// Areas that do not meet give a size of 0 rather than a negative one: spans 0..10 and 20..30 yield
// left 20, right 10 and so width 0.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// A corner can take up at most half the shorter side: a radius of 15 on 40 x 20 becomes 10.
int RoundedRadius(const PixelRect& area, int radius) { return std::max(0, std::min({radius, area.w / 2, area.h / 2})); }

}  // namespace

bool CanvasDrawer::Draw(const std::vector<Placement>& placed, const PointerLook& look, bool caretShown) {
    const int width = WebCanvas::width(), height = WebCanvas::height();
    if (width != width_ || height != height_) {
        width_ = std::max(width, 1);
        height_ = std::max(height, 1);
        // The smaller ratio keeps the whole layout visible, and the offsets split the rest evenly.
        // A layout of 1080 x 1920 on 1000 x 960 pixels gets scale 0.5, bars of 230 at either side
        // and none above or below.
        scale_ = std::min(width_ / CanvasPlacement::kCanvasWidth, height_ / CanvasPlacement::kCanvasHeight);
        offsetX_ = (width_ - CanvasPlacement::kCanvasWidth * scale_) / 2;
        offsetY_ = (height_ - CanvasPlacement::kCanvasHeight * scale_) / 2;
        // Called ahead of Changed because the signatures are not handed the pixel size.
        Invalidate();
    }
    if (!Changed(placed, look, caretShown)) return false;
    WebCanvas::Unclip();
    WebCanvas::Clear(ControlLook::kBars);
    WebCanvas::Fill(ToPixels({0, 0, CanvasPlacement::kCanvasWidth, CanvasPlacement::kCanvasHeight}), 0,
                    ControlLook::kCanvas);
    for (const Placement& placement : placed) DrawObject(placement, look, caretShown);
    WebCanvas::Unclip();
    // Reached only after a paint, which has asked labels_ for the labels it drew. A frame skipped
    // above asks for none, so it must not sweep either.
    labels_.Sweep();
    return true;
}

// A true answer also records the new signatures as drawn, so the caller has to paint the frame
// then. The order of the placements counts, as the lists are compared item by item.
bool CanvasDrawer::Changed(const std::vector<Placement>& placed, const PointerLook& look, bool caretShown) {
    signatures_.clear();
    for (const Placement& placement : placed)
        signatures_.push_back(PlacementSignature::Of(placement, look, caretShown));
    if (signatures_ == drawnSignatures_) return false;
    // Swapping instead of copying lets both lists keep their storage from frame to frame.
    drawnSignatures_.swap(signatures_);
    return true;
}

// Rounds the edges rather than the size, so that neighbours share an edge without gap or overlap.
// At scale 0.5 and no offset, spans 0..3 and 3..6 become 0..2 and 2..3; rounding the widths would
// make both 2 wide and overlap them.
PixelRect CanvasDrawer::ToPixels(const engine::Rect& rect) const {
    const int left = static_cast<int>(std::lround(offsetX_ + rect.x * scale_));
    const int top = static_cast<int>(std::lround(offsetY_ + rect.y * scale_));
    const int right = static_cast<int>(std::lround(offsetX_ + (rect.x + rect.w) * scale_));
    const int bottom = static_cast<int>(std::lround(offsetY_ + (rect.y + rect.h) * scale_));
    return {left, top, right - left, bottom - top};
}

void CanvasDrawer::DrawObject(const Placement& placement, const PointerLook& look, bool caretShown) {
    const PixelRect clip = ToPixels(placement.clip);
    if (clip.empty()) return;
    const engine::GameObject& object = *placement.object;
    const auto* image = object.GetComponent<engine::Image>();
    const auto* gradient = object.GetComponent<engine::Gradient>();
    const auto* polygon = object.GetComponent<engine::Polygon>();
    const auto* gauge = object.GetComponent<engine::Scrollbar>();
    const auto* button = object.GetComponent<engine::Button>();
    const auto* text = object.GetComponent<engine::Text>();
    const auto* field = object.GetComponent<engine::InputField>();
    const PixelRect area = ToPixels(placement.box);
    // The gauge fill and the button tint take this radius too, so they follow the image's corners;
    // without an image they are square.
    const int radius = image ? RoundedRadius(area, static_cast<int>(std::lround(image->cornerRadius * scale_))) : 0;
    // A field is also cut at its own box, since its text is laid out without a wrap width and may
    // run past it.
    WebCanvas::Clip(field ? Intersect(clip, area) : clip);
    if (image) WebCanvas::Fill(area, radius, image->color);
    if (gradient) WebCanvas::FillGradient(area, gradient->top, gradient->bottom);
    if (polygon) DrawPolygon(*polygon, placement.box, Intersect(clip, area));
    if (gauge) DrawGauge(*gauge, area, radius);
    if (button) DrawButtonLook(*button, look, area, radius);
    // A Text beside an InputField only lends its style; its own string is not drawn.
    if (field)
        DrawField(*field, text, area, look.focused == field, caretShown);
    else if (text)
        DrawLabel(*text, area);
}

void CanvasDrawer::DrawPolygon(const engine::Polygon& polygon, const engine::Rect& box, const PixelRect& clip) {
    // Fewer than three corners enclose no area.
    if (polygon.points.size() < 3 || clip.empty()) return;
    corners_.clear();
    for (const engine::Point& point : polygon.points) {
        // Corners are relative to the box and stay unrounded, x and y in turn, unlike the
        // rectangles from ToPixels.
        corners_.push_back(offsetX_ + (box.x + point.x) * scale_);
        corners_.push_back(offsetY_ + (box.y + point.y) * scale_);
    }
    // Clipped to its object's box, as the window clips it.
    WebCanvas::Clip(clip);
    WebCanvas::FillPolygon(corners_, polygon.color);
}

void CanvasDrawer::DrawGauge(const engine::Scrollbar& gauge, const PixelRect& area, int radius) {
    const PixelRect fill = GaugeShape::Fill(area, gauge.size);
    // The radius is limited anew for the filled part, which may be much narrower than the gauge: a
    // fill of 8 x 20 with radius 10 gets 4.
    WebCanvas::Fill(fill, RoundedRadius(fill, radius), gauge.fillColor);
}

void CanvasDrawer::DrawButtonLook(const engine::Button& button, const PointerLook& look, const PixelRect& area,
                                  int radius) {
    // The first match wins: a disabled button shows neither press nor hover, and a pressed one
    // does not show hover.
    if (!button.interactable)
        WebCanvas::Fill(area, radius, ControlLook::kDisabledTint);
    else if (look.pressed == &button)
        WebCanvas::Fill(area, radius, ControlLook::kPressedTint);
    else if (look.hovered == &button)
        WebCanvas::Fill(area, radius, ControlLook::kHoverTint);
}

void CanvasDrawer::DrawLabel(const engine::Text& text, const PixelRect& area) {
    LabelStyle style;
    style.text = text.text;
    style.richText = text.richText;
    style.color = text.color;
    style.pixels = static_cast<int>(std::lround(text.fontSize * scale_));
    style.face = text.face;
    style.wrapWidth = area.w;
    style.fitPixels = text.fitDownTo > 0 ? static_cast<int>(std::lround(text.fitDownTo * scale_)) : 0;
    style.legibleRuns = text.legibleRuns;
    style.scale = scale_;
    style.justify = LabelPlacement::JustifyOf(text.alignment);
    if (text.outline) {
        // A thin outline stays visible on a small canvas: width 1 at scale 0.3 rounds to 0 and is
        // raised to 1.
        style.outlinePixels = std::max(1, static_cast<int>(std::lround(text.outline->width * scale_)));
        style.outlineColor = text.outline->color;
    }
    const LaidOutLabel& label = labels_.Get(&text, style);
    // Without lines there is no plate either, as it is fitted around the text's width.
    if (label.lines.empty()) return;
    const int left = LabelPlacement::Align(area.x, area.w, label.width, LabelPlacement::ColumnOf(style.justify));
    // Painted before the lines so that it lies under them, and faded with the text's own alpha.
    if (const auto& plate = text.PlateShown()) DrawPlate(*plate, text.color.a, left, label.width, area);
    DrawLines(label, style, left,
              LabelPlacement::Align(area.y, area.h, label.height, LabelPlacement::RowOf(text.alignment)));
}

void CanvasDrawer::DrawPlate(const engine::TextPlate& plate, float opacity, int textX, int textWidth,
                             const PixelRect& area) {
    const PixelRect at = PlateShape::Around(plate, textX, textWidth, area.y, area.h, scale_);
    for (const PlateShape::Piece& piece : PlateShape::Pieces(plate, at, scale_, opacity))
        WebCanvas::Fill(piece.at, 0, piece.color);
}

LabelStyle CanvasDrawer::FieldStyle(const engine::InputField& field, const engine::Text* style) const {
    LabelStyle drawn;
    engine::Color color = style ? style->color : ControlLook::kFieldText;
    // The placeholder is shown at half the text's alpha, 0.8 becoming 0.4.
    if (field.text().empty()) color.a *= 0.5f;
    drawn.text = field.text().empty() ? field.placeholder : field.text();
    // Typed text is shown literally, markup included.
    drawn.richText = false;
    drawn.color = color;
    drawn.pixels = static_cast<int>(std::lround((style ? style->fontSize : ControlLook::kFieldFontSize) * scale_));
    drawn.face = style ? style->face : engine::TextFace::Body;
    drawn.justify = LabelPlacement::JustifyOf(style ? style->alignment : engine::TextAlign::MiddleLeft);
    return drawn;
}

void CanvasDrawer::DrawField(const engine::InputField& field, const engine::Text* style, const PixelRect& area,
                             bool focused, bool caretShown) {
    const LabelStyle drawn = FieldStyle(field, style);
    const engine::TextAlign alignment = style ? style->alignment : engine::TextAlign::MiddleLeft;
    const PixelRect inner = Inset(area, static_cast<int>(std::lround(ControlLook::kFieldPadding * scale_)));
    // Keyed by the field, not by its Text, which may be null.
    const LaidOutLabel& label = labels_.Get(&field, drawn);
    const int left = LabelPlacement::Align(inner.x, inner.w, label.width, LabelPlacement::ColumnOf(drawn.justify));
    if (!label.lines.empty())
        DrawLines(label, drawn, left,
                  LabelPlacement::Align(inner.y, inner.h, label.height, LabelPlacement::RowOf(alignment)));
    // The frame and the caret belong to the focused field alone; they are drawn after the text and
    // so lie over it.
    if (!focused) return;
    const int frame = std::max(1, static_cast<int>(std::lround(ControlLook::kFocusFrameWidth * scale_)));
    WebCanvas::Fill({area.x, area.y, area.w, frame}, 0, ControlLook::kFocusFrame);
    WebCanvas::Fill({area.x, area.y + area.h - frame, area.w, frame}, 0, ControlLook::kFocusFrame);
    WebCanvas::Fill({area.x, area.y, frame, area.h}, 0, ControlLook::kFocusFrame);
    WebCanvas::Fill({area.x + area.w - frame, area.y, frame, area.h}, 0, ControlLook::kFocusFrame);
    if (!caretShown) return;
    const int caretWidth = std::max(2, static_cast<int>(std::lround(ControlLook::kCaretWidth * scale_)));
    // With only the placeholder showing, the caret stands at its start; otherwise it follows the
    // text, at 150 for a left of 20 and a width of 130.
    const int caretX = field.text().empty() ? left : left + label.width;
    const int caretTop = LabelPlacement::Align(area.y, area.h, drawn.pixels, LabelPlacement::RowOf(alignment));
    // Alpha is forced to 1, so the caret does not fade with the placeholder.
    WebCanvas::Fill({caretX, caretTop, caretWidth, drawn.pixels}, 0, {drawn.color.r, drawn.color.g, drawn.color.b, 1});
}

void CanvasDrawer::DrawLines(const LaidOutLabel& label, const LabelStyle& style, int left, int top) const {
    // Plate positions are relative to the label's corner. All plates are painted before any text,
    // so none covers a neighbouring line. A label with plates must come with a style that has
    // legibleRuns set, as it is dereferenced here.
    for (const PixelRect& plate : label.runPlates)
        for (const PlateShape::Piece& piece : PlateShape::Pieces(
                 style.legibleRuns->plate, {left + plate.x, top + plate.y, plate.w, plate.h}, scale_, style.color.a))
            WebCanvas::Fill(piece.at, 0, piece.color);
    for (size_t i = 0; i < label.lines.size(); ++i) {
        const TextLine& line = label.lines[i];
        // label.width includes the margin at both sides, so lines are justified within what
        // remains: a width of 220 with margins of 10 leaves 200.
        const int x =
            left + label.margin + LabelPlacement::LineOffset(style.justify, label.width - 2 * label.margin, line.width);
        for (const TextPiece& piece : line.pieces)
            WebCanvas::DrawText(piece.text, style.face, label.pixels, x + piece.x,
                                top + static_cast<int>(i) * label.lineSkip, piece.color, style.outlinePixels,
                                style.outlineColor);
    }
}
