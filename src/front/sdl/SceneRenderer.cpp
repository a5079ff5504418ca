#include "front/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Scrollbar.h"

namespace {

constexpr SDL_Color kBars{0, 0, 0, 255};
constexpr SDL_Color kCanvas{20, 20, 26, 255};
constexpr engine::Color kHoverTint{1, 1, 1, 0.14f};
constexpr engine::Color kPressedTint{0, 0, 0, 0.28f};
constexpr engine::Color kDisabledTint{0, 0, 0, 0.4f};
constexpr engine::Color kFocusFrame{1, 0.84f, 0.3f, 1};
constexpr engine::Color kFieldText{0.15f, 0.15f, 0.15f, 1};
constexpr float kFieldFontSize = 40;
constexpr float kFieldPadding = 16;  // canvas units between a field's edge and its text
constexpr float kFocusFrameWidth = 4;
constexpr float kCaretWidth = 4;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

TextStyle::Justify JustifyOf(engine::TextAlign alignment) {
    switch (alignment) {
        case engine::TextAlign::UpperLeft:
        case engine::TextAlign::MiddleLeft:
        case engine::TextAlign::LowerLeft: return TextStyle::Justify::Left;
        case engine::TextAlign::UpperRight:
        case engine::TextAlign::MiddleRight:
        case engine::TextAlign::LowerRight: return TextStyle::Justify::Right;
        default: return TextStyle::Justify::Center;
    }
}

// 0 top, 1 middle, 2 bottom.
int RowOf(engine::TextAlign alignment) {
    switch (alignment) {
        case engine::TextAlign::UpperLeft:
        case engine::TextAlign::UpperCenter:
        case engine::TextAlign::UpperRight: return 0;
        case engine::TextAlign::LowerLeft:
        case engine::TextAlign::LowerCenter:
        case engine::TextAlign::LowerRight: return 2;
        default: return 1;
    }
}

int Align(int start, int room, int size, int where) {
    if (where == 0) return start;
    if (where == 2) return start + room - size;
    return start + (room - size) / 2;
}

SDL_Rect Inset(const SDL_Rect& area, int dx) { return {area.x + dx, area.y, std::max(0, area.w - 2 * dx), area.h}; }

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer& renderer, FontSet& fonts) : renderer_(renderer), texts_(renderer, fonts) {}

void SceneRenderer::Draw(const std::vector<Placement>& placed, const PointerLook& look, bool caretShown) {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    view_ = Letterbox(width, height);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    clip_ = {0, 0, 0, 0};
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    const SDL_Rect canvas = view_.canvasArea();
    // The bars show only where the canvas leaves room for them.
    if (canvas.x > 0 || canvas.y > 0 || canvas.w < width || canvas.h < height) {
        SDL_SetRenderDrawColor(&renderer_, kBars.r, kBars.g, kBars.b, kBars.a);
        SDL_RenderClear(&renderer_);
    }
    SDL_SetRenderDrawColor(&renderer_, kCanvas.r, kCanvas.g, kCanvas.b, kCanvas.a);
    SDL_RenderFillRect(&renderer_, &canvas);
    for (const Placement& placement : placed) DrawObject(placement, look, caretShown);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    texts_.Sweep();
}

void SceneRenderer::SetClip(const engine::Rect& clip) {
    const SDL_Rect area = view_.ToArea(clip);
    if (SDL_RectEquals(&area, &clip_)) return;
    clip_ = area;
    SDL_RenderSetClipRect(&renderer_, &area);
}

void SceneRenderer::DrawObject(const Placement& placement, const PointerLook& look, bool caretShown) {
    if (placement.clip.w <= 0 || placement.clip.h <= 0) return;
    SetClip(placement.clip);
    const engine::GameObject& object = *placement.object;
    const SDL_Rect area = view_.ToArea(placement.box);
    const auto* image = object.GetComponent<engine::Image>();
    const int radius = image ? static_cast<int>(std::lround(image->cornerRadius * view_.scale())) : 0;
    if (image) Fill(area, radius, image->color);

    if (const auto* gauge = object.GetComponent<engine::Scrollbar>()) {
        const float share = std::clamp(gauge->size, 0.0f, 1.0f);
        SDL_Rect fill = area;
        if (area.w >= area.h) {
            fill.w = static_cast<int>(std::lround(area.w * share));
        } else {
            fill.h = static_cast<int>(std::lround(area.h * share));
            fill.y = area.y + area.h - fill.h;
        }
        Fill(fill, radius, gauge->fillColor);
    }

    if (const auto* button = object.GetComponent<engine::Button>()) {
        if (!button->interactable) Fill(area, radius, kDisabledTint);
        else if (look.pressed == button) Fill(area, radius, kPressedTint);
        else if (look.hovered == button) Fill(area, radius, kHoverTint);
    }

    const auto* text = object.GetComponent<engine::Text>();
    if (const auto* field = object.GetComponent<engine::InputField>())
        DrawField(placement, *field, text, look.focused == field, caretShown);
    else if (text)
        DrawLabel(text, LabelStyle(*text, area), text->alignment, area);
}

TextStyle SceneRenderer::LabelStyle(const engine::Text& text, const SDL_Rect& area) const {
    TextStyle style;
    style.text = text.text;
    style.richText = text.richText;
    style.color = text.color;
    style.pixels = static_cast<int>(std::lround(text.fontSize * view_.scale()));
    style.wrapWidth = area.w;
    style.justify = JustifyOf(text.alignment);
    return style;
}

void SceneRenderer::DrawField(const Placement& placement, const engine::InputField& field, const engine::Text* style,
                              bool focused, bool caretShown) {
    const SDL_Rect area = view_.ToArea(placement.box);
    const engine::TextAlign alignment = style ? style->alignment : engine::TextAlign::MiddleLeft;
    engine::Color color = style ? style->color : kFieldText;
    TextStyle label;
    label.richText = false;
    label.pixels = static_cast<int>(std::lround((style ? style->fontSize : kFieldFontSize) * view_.scale()));
    label.justify = JustifyOf(alignment);
    label.text = field.text().empty() ? field.placeholder : field.text();
    if (field.text().empty()) color.a *= 0.5f;
    label.color = color;

    SetClip(CanvasPlacement::Intersect(placement.clip, placement.box));
    const int padding = static_cast<int>(std::lround(kFieldPadding * view_.scale()));
    const SDL_Rect drawn = DrawLabel(&field, label, alignment, Inset(area, padding));
    if (!focused) return;

    const int frame = std::max(1, static_cast<int>(std::lround(kFocusFrameWidth * view_.scale())));
    Fill({area.x, area.y, area.w, frame}, 0, kFocusFrame);
    Fill({area.x, area.y + area.h - frame, area.w, frame}, 0, kFocusFrame);
    Fill({area.x, area.y, frame, area.h}, 0, kFocusFrame);
    Fill({area.x + area.w - frame, area.y, frame, area.h}, 0, kFocusFrame);
    if (!caretShown) return;
    const int caretWidth = std::max(2, static_cast<int>(std::lround(kCaretWidth * view_.scale())));
    const int caretX = field.text().empty() ? drawn.x : drawn.x + drawn.w;
    const int caretTop = Align(area.y, area.h, label.pixels, RowOf(alignment));
    Fill({caretX, caretTop, caretWidth, label.pixels}, 0, {color.r, color.g, color.b, 1});
}

SDL_Rect SceneRenderer::DrawLabel(const void* owner, const TextStyle& style, engine::TextAlign alignment,
                                  const SDL_Rect& area) {
    const RenderedText& rendered = texts_.Get(owner, style);
    const int column = style.justify == TextStyle::Justify::Left ? 0 : style.justify == TextStyle::Justify::Right ? 2 : 1;
    const SDL_Rect at{Align(area.x, area.w, rendered.width, column), Align(area.y, area.h, rendered.height, RowOf(alignment)),
                      rendered.width, rendered.height};
    if (rendered.texture) SDL_RenderCopy(&renderer_, rendered.texture, nullptr, &at);
    return at;
}

void SceneRenderer::Fill(const SDL_Rect& area, int radius, const engine::Color& color) {
    if (area.w <= 0 || area.h <= 0 || color.a <= 0) return;
    // Only a translucent colour blends: an opaque one is copied, which a software renderer does
    // many times faster and which gives the same pixels.
    const Uint8 alpha = Byte(color.a);
    SDL_SetRenderDrawBlendMode(&renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, Byte(color.r), Byte(color.g), Byte(color.b), alpha);
    radius = std::min({radius, area.w / 2, area.h / 2});
    if (radius <= 0) {
        SDL_RenderFillRect(&renderer_, &area);
        return;
    }
    // One row per pixel in the rounded bands, one rectangle between them; rows never overlap, so
    // a translucent colour blends once everywhere.
    std::vector<SDL_Rect> rows;
    rows.reserve(2 * radius + 1);
    for (int row = 0; row < radius; ++row) {
        const float dy = radius - row - 0.5f;
        const int inset = radius - static_cast<int>(std::lround(std::sqrt(radius * radius - dy * dy)));
        rows.push_back({area.x + inset, area.y + row, area.w - 2 * inset, 1});
        rows.push_back({area.x + inset, area.y + area.h - 1 - row, area.w - 2 * inset, 1});
    }
    rows.push_back({area.x, area.y + radius, area.w, area.h - 2 * radius});
    SDL_RenderFillRects(&renderer_, rows.data(), static_cast<int>(rows.size()));
}
