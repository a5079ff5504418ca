/*
 * Turns a list of placed objects into SDL draw calls, for a whole frame or just for the areas that
 * changed. A frame is first signed, then laid out in shapes_ with its bounds, then painted back to
 * front. shapes_ and drawn_ share the placed list's indices, and covering_ holds the ascending
 * indices of the shapes with an opaque part, by which hidden pixels are left out. The blend mode
 * and clip are mirrored in members to save calls, while style_, rows_ and pieces_ are scratch
 * space that the next use overwrites.
 */
#include "front/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/RichText.h"
#include "front/canvas/ControlLook.h"
#include "front/canvas/GaugeShape.h"
#include "front/canvas/LabelPlacement.h"
#include "front/canvas/PlacementSignature.h"
#include "front/canvas/PlateShape.h"
#include "front/canvas/RunPlates.h"
#include "front/sdl/BlendedFill.h"

namespace {

// Stopping early costs only time: the covers left out are painted later, over whatever was drawn
// beneath them.
constexpr size_t kMostPieces = 64;  // a fill split further is drawn whole in its last pieces
constexpr SDL_Rect kNothing{0, 0, 0, 0};
constexpr float kVeilAlpha = 0.85f;  // a fill at least this opaque hides what lies under it from a reader

// Rounds to the nearest step, so 0.5 gives 128 and an alpha from about 0.998 up already counts as
// 255, fully opaque. Values outside 0 to 1 are clamped first, as the cast would wrap them.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// Takes dx off the left and right only; a box narrower than both insets gets width 0, not a
// negative one.
SDL_Rect Inset(const SDL_Rect& area, int dx) { return {area.x + dx, area.y, std::max(0, area.w - 2 * dx), area.h}; }

bool Empty(const SDL_Rect& rect) { return rect.w <= 0 || rect.h <= 0; }

// SDL may leave a negative size in the result when the two do not meet, so that case returns
// kNothing instead.
SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    return SDL_IntersectRect(&a, &b, &both) ? both : kNothing;
}

// Limits the radius to half the shorter side, so that opposite corners cannot overlap: a 100 by 31
// area with radius 20 gets 15.
int RoundedRadius(const SDL_Rect& area, int radius) { return std::max(0, std::min({radius, area.w / 2, area.h / 2})); }

// The part of a rounded fill that lies wholly inside its corners' curves.
SDL_Rect SquareCore(const SDL_Rect& area, int radius) {
    // Drops the whole rows that hold the corners but keeps the full width: 100 by 40 with radius
    // 10 leaves 100 by 20, starting 10 rows down. Radius 0 leaves the whole area.
    const int r = RoundedRadius(area, radius);
    return {area.x, area.y + r, area.w, area.h - 2 * r};
}

// Whether the span [coverStart, coverStart + coverLength) takes in all of [start, start + length).
bool Spans(int start, int length, int coverStart, int coverLength) {
    return coverStart <= start && coverStart + coverLength >= start + length;
}

// Cuts off the span [start, start + length) the end that the cover's span hides; whether it did.
bool CutSpan(int& start, int& length, int coverStart, int coverLength) {
    // Needs a span of positive length. From 10 to 30, a cover from 0 to 18 leaves 18 to 30, and
    // one from 20 to 40 leaves 10 to 20. A cover strictly inside cuts nothing, as two spans would
    // remain. Returning true means the span got shorter, which the loop in Uncover relies on to
    // end.
    const int end = start + length, coverEnd = coverStart + coverLength;
    if (coverStart <= start && coverEnd > start) {
        const int kept = std::min(coverEnd, end);
        length = end - kept;
        start = kept;
        return true;
    }
    if (coverStart >= end || coverEnd < end) return false;
    length = coverStart - start;
    return true;
}

// Cuts off `visible` an edge band that `cover` hides as a strip right across it; whether it did.
bool CutHiddenEdge(SDL_Rect& visible, const SDL_Rect& cover) {
    if (Empty(visible) || Empty(cover)) return false;
    // A cut keeps the rest a rectangle only if the cover reaches right across the other axis. Rows
    // are tried first, and at most one edge is cut in a call.
    if (Spans(visible.x, visible.w, cover.x, cover.w) && CutSpan(visible.y, visible.h, cover.y, cover.h)) return true;
    return Spans(visible.y, visible.h, cover.y, cover.h) && CutSpan(visible.x, visible.w, cover.x, cover.w);
}

// A renderer whose info cannot be read counts as not keeping its picture, which leads DrawChanges
// to redraw everything.
bool KeepsPicture(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer& renderer, FontSet& fonts, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), texts_(renderer, fonts), keepsPicture_(KeepsPicture(renderer)) {}

void SceneRenderer::Draw(const std::vector<Placement>& placed, const PointerLook& look, bool caretShown) {
    // The order matters: Sign sets the view that Prepare lays out in, Prepare fills in the bounds
    // that Update takes, and DrawArea reads the shapes. The areas Update returns are not needed
    // here, but the call records this frame as the one to compare the next with.
    Sign(placed, look, caretShown);
    Prepare(placed);
    changes_.Update(drawn_, output_);
    DrawBars();
    DrawArea(view_.canvasArea(), look, caretShown);
    Finish();
}

const std::vector<SDL_Rect>& SceneRenderer::DrawChanges(const std::vector<Placement>& placed, const PointerLook& look,
                                                        bool caretShown) {
    Sign(placed, look, caretShown);
    drawnAreas_.clear();
    // Asked before Prepare, so a still frame costs no layout and no label rendering. The bounds in
    // drawn_ are still empty at this point.
    if (changes_.Unchanged(drawn_, output_)) return drawnAreas_;
    Prepare(placed);
    const std::vector<SDL_Rect>& changed = changes_.Update(drawn_, output_);
    // A first area equal to the output stands for a full redraw. On a renderer that loses its
    // picture, even a small change has to redraw everything. The list can also be empty here
    // although the signatures differ, and then nothing is painted.
    const bool whole = !changed.empty() && (!keepsPicture_ || SDL_RectEquals(&changed.front(), &output_));
    if (whole) {
        DrawBars();
        DrawArea(view_.canvasArea(), look, caretShown);
        drawnAreas_.push_back(output_);
    } else {
        // The bars are left alone here, as the kept picture still shows them.
        for (const SDL_Rect& area : changed) DrawArea(area, look, caretShown);
        drawnAreas_ = changed;
    }
    Finish();
    return drawnAreas_;
}

// Measures the output anew for each frame, so a resized window gets its new letterbox before
// anything is placed. The bounds are entered as empty and filled in by Prepare at the same index.
void SceneRenderer::Sign(const std::vector<Placement>& placed, const PointerLook& look, bool caretShown) {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    view_ = Letterbox(width, height);
    output_ = {0, 0, view_.width(), view_.height()};
    drawn_.clear();
    for (const Placement& placement : placed)
        drawn_.push_back({placement.object, PlacementSignature::Of(placement, look, caretShown), kNothing});
}

void SceneRenderer::Prepare(const std::vector<Placement>& placed) {
    // SetBlend skips a mode that blend_ already names, so the renderer and blend_ are put in step
    // before the frame draws.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    blend_ = SDL_BLENDMODE_NONE;
    shapes_.clear();
    covering_.clear();
    for (size_t i = 0; i < placed.size(); ++i) {
        // A shape is added even for an object that is clipped away, or the indices would no longer
        // match drawn_. Adding to covering_ in this order keeps it sorted for the binary searches.
        shapes_.push_back(PrepareShape(placed[i], drawn_[i].bounds));
        if (!Empty(shapes_.back().cover)) covering_.push_back(i);
    }
}

// Gathers what the object draws, where, and which part of it is opaque. `bounds` receives the
// pixels it may touch, and DrawArea clips to them, so anything new that is drawn outside the box
// has to be added to `reach`.
SceneRenderer::Shape SceneRenderer::PrepareShape(const Placement& placement, SDL_Rect& bounds) {
    Shape shape;
    const SDL_Rect clip = view_.ToArea(placement.clip);
    // The empty shape has no cover and no label, and its bounds stay empty, so the later steps
    // pass over it.
    if (Empty(clip)) return shape;
    const engine::GameObject& object = *placement.object;
    shape.object = &object;
    shape.clip = clip;
    shape.image = object.GetComponent<engine::Image>();
    shape.gradient = object.GetComponent<engine::Gradient>();
    shape.polygon = object.GetComponent<engine::Polygon>();
    shape.gauge = object.GetComponent<engine::Scrollbar>();
    shape.button = object.GetComponent<engine::Button>();
    shape.text = object.GetComponent<engine::Text>();
    shape.field = object.GetComponent<engine::InputField>();
    shape.area = view_.ToArea(placement.box);
    // A label or a polygon alone draws only itself; every other control paints its box.
    const bool paintsBox = shape.image || shape.gradient || shape.gauge || shape.button || shape.field;
    SDL_Rect reach = paintsBox ? shape.area : kNothing;
    SDL_Rect drawClip = clip;
    if (shape.image) {
        shape.radius = static_cast<int>(std::lround(shape.image->cornerRadius * view_.scale()));
        // The rounded bands are left out of the cover because what lies below shows through at the
        // corners.
        if (Byte(shape.image->color.a) == 255) shape.cover = Intersection(SquareCore(shape.area, shape.radius), clip);
    }
    // A gradient fills the square box, so its cover may replace the smaller one of a rounded
    // image. Both ends must be opaque for every row between them to be. If they are not, the
    // image's cover stands, since blending over opaque pixels leaves them opaque.
    if (shape.gradient && Byte(shape.gradient->top.a) == 255 && Byte(shape.gradient->bottom.a) == 255)
        shape.cover = Intersection(shape.area, clip);
    if (shape.polygon) {
        const SDL_Rect outline = PlaceCorners(*shape.polygon, placement.box, shape.corners);
        // An empty rectangle adds nothing to a union, so a polygon on an object that paints no box
        // gets just its outline as reach.
        SDL_UnionRect(&reach, &outline, &reach);
    }
    if (shape.field) {
        const TextStyle& style = FieldStyle(*shape.field, shape.text);
        const int padding = static_cast<int>(std::lround(ControlLook::kFieldPadding * view_.scale()));
        // The label is kept by pointer until the frame is drawn and Labels has read it, so the
        // cache's entry must stay where it is while later shapes look theirs up.
        shape.label = &texts_.Get(shape.field, style);
        const engine::TextAlign alignment = shape.text ? shape.text->alignment : engine::TextAlign::MiddleLeft;
        shape.labelAt = LabelArea(*shape.label, style.justify, alignment, Inset(shape.area, padding));
        // The padding only places the text; a long text is cut off at the box itself.
        drawClip = Intersection(clip, shape.area);
    } else if (shape.text) {
        LabelStyle(*shape.text, shape.area);
        shape.label = &texts_.Get(shape.text, style_);
        shape.labelAt = LabelArea(*shape.label, style_.justify, shape.text->alignment, shape.area);
        if (shape.label->texture) SDL_UnionRect(&reach, &shape.labelAt, &reach);
        // A label without a texture gets neither a reach nor a plate.
        if (const auto& plate = shape.text->PlateShown(); shape.label->texture && plate) {
            shape.plateAt = PlateArea(*plate, shape.labelAt, shape.area);
            SDL_UnionRect(&reach, &shape.plateAt, &reach);
        }
    }
    bounds = Intersection(reach, drawClip);
    return shape;
}

SDL_Rect SceneRenderer::PlaceCorners(const engine::Polygon& polygon, const engine::Rect& box,
                                     std::vector<SDL_FPoint>& corners) const {
    corners.clear();
    // Fewer than three points enclose nothing, and the emptied corners make DrawPolygon return at
    // once.
    if (polygon.points.size() < 3) return kNothing;
    float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
    for (const engine::Point& point : polygon.points) {
        const SDL_FPoint corner = view_.ToPoint(box.x + point.x, box.y + point.y);
        corners.push_back(corner);
        left = std::min(left, corner.x);
        top = std::min(top, corner.y);
        right = std::max(right, corner.x);
        bottom = std::max(bottom, corner.y);
    }
    // Rounds outward to take in pixels that are only partly touched: corners from 10.2 to 19.6
    // give 10 to 20, a width of 10.
    const int x = static_cast<int>(std::floor(left)), y = static_cast<int>(std::floor(top));
    const SDL_Rect outline{x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
    return Intersection(outline, view_.ToArea(box));
}

void SceneRenderer::DrawBars() {
    const SDL_Rect canvas = view_.canvasArea();
    if (SDL_RectEquals(&canvas, &output_)) return;
    const int right = canvas.x + canvas.w, bottom = canvas.y + canvas.h;
    // The side bars take the full height and the other two only the canvas's width, so none
    // overlap. With a 540 by 960 canvas at x 230 in an output 1000 wide and 960 high, the sides
    // are 230 wide each and the other two have no height.
    const SDL_Rect bars[] = {{0, 0, canvas.x, output_.h},
                             {right, 0, output_.w - right, output_.h},
                             {canvas.x, 0, canvas.w, canvas.y},
                             {canvas.x, bottom, canvas.w, output_.h - bottom}};
    SetClip(output_);
    SetColor(ControlLook::kBars);
    SDL_RenderFillRects(&renderer_, bars, static_cast<int>(std::size(bars)));
}

void SceneRenderer::DrawArea(const SDL_Rect& area, const PointerLook& look, bool caretShown) {
    SDL_Rect background = Intersection(area, view_.canvasArea());
    // From 0 on, every cover counts against the background. A shape below passes its own index
    // plus one, as its own cover must not hide it.
    Uncover(background, 0);
    if (!Empty(background)) {
        SetClip(background);
        FillUnhidden(background, 0, ControlLook::kCanvas);
    }
    for (size_t i = 0; i < shapes_.size(); ++i) {
        SDL_Rect visible = Intersection(drawn_[i].bounds, area);
        Uncover(visible, i + 1);
        if (Empty(visible)) continue;
        SetClip(visible);
        DrawShape(i, visible, look, caretShown);
    }
}

// Cuts whole edges only, so `visible` stays one rectangle and may still hold hidden pixels.
void SceneRenderer::Uncover(SDL_Rect& visible, size_t first) const {
    const auto from = std::lower_bound(covering_.begin(), covering_.end(), first);
    // Goes round again after a cut, since a narrower rectangle may now be spanned by a cover that
    // failed before. Of 100 by 100, a cover over the lower left quarter cuts nothing until another
    // has taken the right half; then it leaves 50 by 50. Each cut takes at least a pixel, so the
    // loop ends.
    for (bool cut = true; cut && !Empty(visible);) {
        cut = false;
        // The cut is tried before `cut` is read; the other way round, the first success would skip
        // the remaining covers.
        for (auto it = from; it != covering_.end(); ++it) cut = CutHiddenEdge(visible, shapes_[*it].cover) || cut;
    }
}

void SceneRenderer::SplitUnhidden(const SDL_Rect& area, size_t first) {
    pieces_.assign(1, area);
    for (auto it = std::lower_bound(covering_.begin(), covering_.end(), first); it != covering_.end(); ++it) {
        const SDL_Rect& cover = shapes_[*it].cover;
        // A piece that meets the cover is replaced by what is left around it. The last piece moves
        // into its slot, so `p` stays put to test that one next. The new pieces miss this cover
        // and are simply passed over.
        for (size_t p = 0; p < pieces_.size();) {
            SDL_Rect hidden;
            if (!SDL_IntersectRect(&pieces_[p], &cover, &hidden)) {
                ++p;
                continue;
            }
            // One piece can become four, a net gain of three, so the count is checked before the
            // split. Returning keeps the pieces made so far, which together still hold all that is
            // visible.
            if (pieces_.size() + 3 > kMostPieces) return;
            const SDL_Rect piece = pieces_[p];
            pieces_[p] = pieces_.back();
            pieces_.pop_back();
            const int pieceBottom = piece.y + piece.h, hiddenBottom = hidden.y + hidden.h;
            const int pieceRight = piece.x + piece.w, hiddenRight = hidden.x + hidden.w;
            // Strips above and below take the full width, those at the sides only the hidden rows,
            // so no pixel is in two pieces and a translucent fill blends once. A hole of 40 by 50
            // at (20, 30) in 100 by 100 leaves 100 by 30, 100 by 20, 20 by 50 and 40 by 50.
            const SDL_Rect around[] = {{piece.x, piece.y, piece.w, hidden.y - piece.y},
                                       {piece.x, hiddenBottom, piece.w, pieceBottom - hiddenBottom},
                                       {piece.x, hidden.y, hidden.x - piece.x, hidden.h},
                                       {hiddenRight, hidden.y, pieceRight - hiddenRight, hidden.h}};
            for (const SDL_Rect& rest : around)
                if (!Empty(rest)) pieces_.push_back(rest);
        }
    }
}

void SceneRenderer::DrawShape(size_t index, const SDL_Rect& visible, const PointerLook& look, bool caretShown) {
    const Shape& shape = shapes_[index];
    const SDL_Rect& area = shape.area;
    // Only a square image is split around later covers. A rounded one is filled whole and limited
    // by the clip alone.
    if (shape.image && RoundedRadius(area, shape.radius) == 0)
        FillUnhidden(Intersection(area, visible), index + 1, shape.image->color);
    else if (shape.image)
        Fill(area, shape.radius, shape.image->color);

    if (shape.gradient) DrawGradient(shape, visible);
    if (shape.polygon) DrawPolygon(shape, visible);

    if (shape.gauge) {
        // The gauge's fill takes the corner radius of the image on the same object, or 0 without
        // one.
        const PixelRect fill = GaugeShape::Fill({area.x, area.y, area.w, area.h}, shape.gauge->size);
        Fill({fill.x, fill.y, fill.w, fill.h}, shape.radius, shape.gauge->fillColor);
    }

    if (shape.button) {
        // Disabled wins over pressed, and pressed over hovered, so at most one tint is laid on.
        if (!shape.button->interactable)
            Fill(area, shape.radius, ControlLook::kDisabledTint);
        else if (look.pressed == shape.button)
            Fill(area, shape.radius, ControlLook::kPressedTint);
        else if (look.hovered == shape.button)
            Fill(area, shape.radius, ControlLook::kHoverTint);
    }

    if (shape.field) {
        DrawField(shape, look.focused == shape.field, caretShown);
    } else if (shape.label && shape.label->texture) {
        // A label without a field can only have come from a Text, so shape.text is set here.
        if (const auto& plate = shape.text->PlateShown()) DrawPlate(*plate, shape.plateAt, shape.text->color.a);
        if (labelsShown_) SDL_RenderCopy(&renderer_, shape.label->texture, nullptr, &shape.labelAt);
    }
}

SDL_Rect SceneRenderer::PlateArea(const engine::TextPlate& plate, const SDL_Rect& labelAt, const SDL_Rect& box) const {
    const PixelRect at = PlateShape::Around(plate, labelAt.x, labelAt.w, box.y, box.h, view_.scale());
    return {at.x, at.y, at.w, at.h};
}

void SceneRenderer::DrawPlate(const engine::TextPlate& plate, const SDL_Rect& at, float opacity) {
    for (const PlateShape::Piece& piece : PlateShape::Pieces(plate, {at.x, at.y, at.w, at.h}, view_.scale(), opacity))
        Fill({piece.at.x, piece.at.y, piece.at.w, piece.at.h}, 0, piece.color);
}

// style_ is reused from one label to the next, so a setting left unassigned here would carry over
// from the one before.
void SceneRenderer::LabelStyle(const engine::Text& text, const SDL_Rect& area) {
    style_.text = text.text;
    style_.richText = text.richText;
    style_.color = text.color;
    style_.pixels = static_cast<int>(std::lround(text.fontSize * view_.scale()));
    style_.face = text.face;
    style_.wrapWidth = area.w;
    style_.fitPixels = text.fitDownTo > 0 ? static_cast<int>(std::lround(text.fitDownTo * view_.scale())) : 0;
    style_.legibleRuns = text.legibleRuns;
    style_.scale = view_.scale();
    style_.justify = LabelPlacement::JustifyOf(text.alignment);
    // A thin outline does not vanish at a small scale: a width of 0.4 at scale 1 rounds to 0 and
    // is raised to 1 pixel.
    style_.outlinePixels =
        text.outline ? std::max(1, static_cast<int>(std::lround(text.outline->width * view_.scale()))) : 0;
    // The outline fades with its label as the whole rendered label does, at the label's opacity,
    // so that a label fading out is not rendered anew at each step.
    style_.outlineColor = text.outline ? text.outline->color : engine::Color::Clear();
}

// The placeholder stands in for an empty text at half the opacity. The result is style_ itself, so
// it holds only until the next label or field is styled.
const TextStyle& SceneRenderer::FieldStyle(const engine::InputField& field, const engine::Text* style) {
    const engine::TextAlign alignment = style ? style->alignment : engine::TextAlign::MiddleLeft;
    engine::Color color = style ? style->color : ControlLook::kFieldText;
    if (field.text().empty()) color.a *= 0.5f;
    style_.text = field.text().empty() ? field.placeholder : field.text();
    style_.richText = false;
    style_.color = color;
    style_.pixels =
        static_cast<int>(std::lround((style ? style->fontSize : ControlLook::kFieldFontSize) * view_.scale()));
    style_.face = style ? style->face : engine::TextFace::Body;
    style_.wrapWidth = 0;
    style_.fitPixels = 0;
    style_.legibleRuns.reset();
    style_.justify = LabelPlacement::JustifyOf(alignment);
    style_.outlinePixels = 0;
    return style_;
}

void SceneRenderer::DrawField(const Shape& shape, bool focused, bool caretShown) {
    const SDL_Rect& area = shape.area;
    if (shape.label->texture && labelsShown_) SDL_RenderCopy(&renderer_, shape.label->texture, nullptr, &shape.labelAt);
    if (!focused) return;

    // The frame keeps at least one pixel at any scale. It lies inside the box because the clip
    // would cut off anything beyond it.
    const int frame = std::max(1, static_cast<int>(std::lround(ControlLook::kFocusFrameWidth * view_.scale())));
    Fill({area.x, area.y, area.w, frame}, 0, ControlLook::kFocusFrame);
    Fill({area.x, area.y + area.h - frame, area.w, frame}, 0, ControlLook::kFocusFrame);
    Fill({area.x, area.y, frame, area.h}, 0, ControlLook::kFocusFrame);
    Fill({area.x + area.w - frame, area.y, frame, area.h}, 0, ControlLook::kFocusFrame);
    if (!caretShown) return;
    // Styled again because style_ still holds whichever label was prepared last.
    const TextStyle& style = FieldStyle(*shape.field, shape.text);
    const engine::TextAlign alignment = shape.text ? shape.text->alignment : engine::TextAlign::MiddleLeft;
    const int caretWidth = std::max(2, static_cast<int>(std::lround(ControlLook::kCaretWidth * view_.scale())));
    // In an empty field the label is the placeholder, so the caret stands at its start; otherwise
    // it follows the text. A label at 20 that is 80 wide puts it at 100.
    const int caretX = shape.field->text().empty() ? shape.labelAt.x : shape.labelAt.x + shape.labelAt.w;
    const int caretTop = LabelPlacement::Align(area.y, area.h, style.pixels, LabelPlacement::RowOf(alignment));
    // Alpha 1 keeps the caret opaque where the placeholder's colour is halved.
    Fill({caretX, caretTop, caretWidth, style.pixels}, 0, {style.color.r, style.color.g, style.color.b, 1});
}

void SceneRenderer::DrawGradient(const Shape& shape, const SDL_Rect& visible) {
    const SDL_Rect& area = shape.area;
    const SDL_Rect part = Intersection(area, visible);
    const engine::Color& top = shape.gradient->top;
    const engine::Color& bottom = shape.gradient->bottom;
    // Each row takes the mix at its centre, so a row's colour depends on the box alone, never on
    // how much of it this frame redraws.
    const auto rowColor = [&](int y) {
        // With four rows the mixes are 0.125, 0.375, 0.625 and 0.875, so neither end colour is
        // reached exactly.
        const float t = (static_cast<float>(y - area.y) + 0.5f) / static_cast<float>(area.h);
        return engine::Color{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                             top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t};
    };
    const auto sameBytes = [](const engine::Color& a, const engine::Color& b) {
        return Byte(a.r) == Byte(b.r) && Byte(a.g) == Byte(b.g) && Byte(a.b) == Byte(b.b) && Byte(a.a) == Byte(b.a);
    };
    const int end = part.y + part.h;
    // Rows are joined while their bytes match, alpha included. From black to white over 1000 rows,
    // that makes bands of about four rows and some 256 fills in place of 1000.
    for (int y = part.y; y < end;) {
        const engine::Color color = rowColor(y);
        int rows = 1;
        while (y + rows < end && sameBytes(rowColor(y + rows), color)) ++rows;
        Fill({part.x, y, part.w, rows}, 0, color);
        y += rows;
    }
}

void SceneRenderer::DrawPolygon(const Shape& shape, const SDL_Rect& visible) {
    const std::vector<SDL_FPoint>& corners = shape.corners;
    const SDL_Rect part = Intersection(shape.area, visible);
    if (corners.empty() || Empty(part) || shape.polygon->color.a <= 0) return;
    // rows_ is Fill's scratch space too, so no Fill may come between gathering the spans and
    // drawing them.
    rows_.clear();
    for (int y = part.y; y < part.y + part.h; ++y) {
        // Even-odd: a pixel is inside where its centre lies between an odd and an even crossing.
        const float centre = static_cast<float>(y) + 0.5f;
        crossings_.clear();
        // An edge counts if just one of its ends lies at or above the row's centre. A corner
        // exactly on the centre is thus not counted twice where the outline passes through it, and
        // a level edge is left out, which keeps the division from having a zero divisor.
        for (size_t i = 0; i < corners.size(); ++i) {
            const SDL_FPoint& a = corners[i];
            const SDL_FPoint& b = corners[(i + 1) % corners.size()];
            if ((a.y <= centre) != (b.y <= centre))
                crossings_.push_back(a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings_.begin(), crossings_.end());
        for (size_t i = 0; i + 1 < crossings_.size(); i += 2) {
            // Finds the first pixel whose centre is at or right of the crossing. Crossings at 2.3
            // and 6.7 give 2 and 7, so pixels 2 to 6 are filled. Two shapes sharing an edge do not
            // both take the same pixel.
            const int left = std::max(part.x, static_cast<int>(std::ceil(crossings_[i] - 0.5f)));
            const int right = std::min(part.x + part.w, static_cast<int>(std::ceil(crossings_[i + 1] - 0.5f)));
            if (right > left) rows_.push_back({left, y, right - left, 1});
        }
    }
    if (rows_.empty()) return;
    SetColor(shape.polygon->color);
    if (!BlendOnSurface(rows_, shape.polygon->color))
        SDL_RenderFillRects(&renderer_, rows_.data(), static_cast<int>(rows_.size()));
}

SDL_Rect SceneRenderer::LabelArea(const RenderedText& rendered, TextStyle::Justify justify, engine::TextAlign alignment,
                                  const SDL_Rect& area) {
    // The column follows the justification the text was rendered with, the row the alignment. The
    // rendered size is kept, so a label larger than its area sticks out of it.
    return {LabelPlacement::Align(area.x, area.w, rendered.width, LabelPlacement::ColumnOf(justify)),
            LabelPlacement::Align(area.y, area.h, rendered.height, LabelPlacement::RowOf(alignment)), rendered.width,
            rendered.height};
}

// Reads the shapes left by the last layout, whose pointers lead to the objects themselves, so it
// must run while those objects are alive. Asking for a field's colour overwrites style_.
std::vector<SceneRenderer::DrawnLabel> SceneRenderer::Labels() {
    std::vector<DrawnLabel> labels;
    for (size_t i = 0; i < shapes_.size(); ++i) {
        const Shape& shape = shapes_[i];
        if (!shape.label || !shape.label->texture) continue;
        DrawnLabel label;
        label.object = shape.object;
        label.at = shape.labelAt;
        label.clip = shape.clip;
        label.shown = Intersection(shape.labelAt, shape.clip);
        Uncover(label.shown, i + 1);
        label.veiled = Veiled(label.shown, i + 1);
        label.wrapped = shape.label->wrapped;
        label.unwrappedWidth = shape.label->unwrappedWidth;
        if (shape.text && shape.text->PlateShown() && !shape.field) label.plate = shape.plateAt;
        if (shape.field) {
            label.fontSize = shape.text ? shape.text->fontSize : ControlLook::kFieldFontSize;
            label.colors.push_back(FieldStyle(*shape.field, shape.text).color);
            label.grounds.emplace_back();
        } else {
            label.fontSize = shape.text->fontSize;
            const std::vector<engine::TextRun> runs =
                shape.text->richText ? engine::RichText::Parse(shape.text->text, shape.text->color)
                                     : std::vector<engine::TextRun>{{shape.text->text, shape.text->color}};
            for (const engine::TextRun& run : runs) {
                // A run of only spaces and line breaks shows no colour. It is skipped before
                // either list grows, so colors and grounds stay the same length.
                if (run.text.find_first_not_of(" \n") == std::string::npos) continue;
                label.colors.push_back(run.color);
                const auto& legible = shape.text->legibleRuns;
                label.grounds.push_back(legible && RunPlates::Plated(*legible, run.color)
                                            ? std::optional<engine::Color>(legible->plate.fill)
                                            : std::nullopt);
            }
        }
        labels.push_back(std::move(label));
    }
    return labels;
}

bool SceneRenderer::Veiled(const SDL_Rect& area, size_t first) const {
    // A label with nothing left showing is hidden, not veiled.
    if (Empty(area)) return false;
    for (size_t j = first; j < shapes_.size(); ++j) {
        const Shape& shape = shapes_[j];
        // An object's image decides when it has both fills. A gradient counts by its fainter end,
        // so that all of it is opaque enough.
        const float alpha = shape.image      ? shape.image->color.a
                            : shape.gradient ? std::min(shape.gradient->top.a, shape.gradient->bottom.a)
                                             : 0;
        if (alpha < kVeilAlpha) continue;
        const SDL_Rect over = Intersection(shape.area, shape.clip);
        // One fill must span the whole area alone; two that each hide half do not count. The box
        // is taken as square, whatever the corner radius.
        if (Spans(area.x, area.w, over.x, over.w) && Spans(area.y, area.h, over.y, over.h)) return true;
    }
    return false;
}

void SceneRenderer::Finish() {
    SDL_RenderSetClipRect(&renderer_, nullptr);
    // Matches the removed clip: no area that gets drawn is empty, so the next SetClip cannot
    // mistake its area for one already set.
    clip_ = kNothing;
    texts_.Sweep();
}

// The caller sets the draw colour first, since rectangles the direct blend declines go back to the
// renderer in its current colour. As the rectangles do not overlap, it makes no difference which
// of them land first.
bool SceneRenderer::BlendOnSurface(std::span<const SDL_Rect> rects, const engine::Color& color) {
    const SDL_Color colour{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // SDL queues its draw calls, so what was drawn earlier must reach the surface before pixels
    // are blended on it, or it would land on top. An opaque colour is left to the renderer.
    if (!surface_ || colour.a == 255 || SDL_RenderFlush(&renderer_) != 0) return false;
    SDL_Rect clip{0, 0, surface_->w, surface_->h};
    // Writing to the surface directly bypasses the renderer's clip, so it is applied by hand to
    // each rectangle.
    if (SDL_RenderIsClipEnabled(&renderer_)) SDL_RenderGetClipRect(&renderer_, &clip);
    for (const SDL_Rect& rect : rects) {
        SDL_Rect part;
        if (SDL_IntersectRect(&rect, &clip, &part) && !BlendedFill::Apply(*surface_, part, colour))
            SDL_RenderFillRect(&renderer_, &part);
    }
    return true;
}

void SceneRenderer::SetBlend(SDL_BlendMode mode) {
    if (mode == blend_) return;
    blend_ = mode;
    SDL_SetRenderDrawBlendMode(&renderer_, mode);
}

void SceneRenderer::SetClip(const SDL_Rect& area) {
    if (SDL_RectEquals(&area, &clip_)) return;
    clip_ = area;
    SDL_RenderSetClipRect(&renderer_, &area);
}

void SceneRenderer::SetColor(const engine::Color& color) {
    // Only a translucent colour blends: an opaque one is copied, which a software renderer does
    // many times faster and which gives the same pixels.
    const Uint8 alpha = Byte(color.a);
    SetBlend(alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, Byte(color.r), Byte(color.g), Byte(color.b), alpha);
}

void SceneRenderer::FillUnhidden(const SDL_Rect& area, size_t first, const engine::Color& color) {
    // Tested before the split, so an invisible colour costs no search through the covers.
    if (Empty(area) || color.a <= 0) return;
    SplitUnhidden(area, first);
    SetColor(color);
    if (BlendOnSurface(pieces_, color)) return;
    SDL_RenderFillRects(&renderer_, pieces_.data(), static_cast<int>(pieces_.size()));
}

void SceneRenderer::Fill(const SDL_Rect& area, int radius, const engine::Color& color) {
    if (Empty(area) || color.a <= 0) return;
    SetColor(color);
    // Only a square fill may be blended on the surface directly; a rounded one goes to the
    // renderer as rows.
    radius = RoundedRadius(area, radius);
    if (radius <= 0) {
        if (!BlendOnSurface({&area, 1}, color)) SDL_RenderFillRect(&renderer_, &area);
        return;
    }
    // One row per pixel in the rounded bands, one rectangle between them; rows never overlap, so
    // a translucent colour blends once everywhere.
    rows_.clear();
    for (int row = 0; row < radius; ++row) {
        // Takes the circle's half width at the row's centre. Radius 4 gives half widths of 2, 3, 4
        // and 4, so insets of 2, 1, 0 and 0 from the outer row inward, used for the top and bottom
        // bands alike.
        const float dy = radius - row - 0.5f;
        const int inset = radius - static_cast<int>(std::lround(std::sqrt(radius * radius - dy * dy)));
        rows_.push_back({area.x + inset, area.y + row, area.w - 2 * inset, 1});
        rows_.push_back({area.x + inset, area.y + area.h - 1 - row, area.w - 2 * inset, 1});
    }
    // Has no height when the radius is half the area's height, as the bands then meet.
    rows_.push_back(SquareCore(area, radius));
    SDL_RenderFillRects(&renderer_, rows_.data(), static_cast<int>(rows_.size()));
}
