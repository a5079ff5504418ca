#pragma once
#include <SDL.h>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/Button.h"
#include "engine/Gradient.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Polygon.h"
#include "engine/Scrollbar.h"
#include "engine/Text.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/sdl/ChangedAreas.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/Letterbox.h"
#include "front/sdl/SceneInput.h"
#include "front/sdl/TextCache.h"

// Draws the placed objects onto an SDL renderer at its real output size, the canvas letterboxed:
// per object its Image (rounded by cornerRadius), its Gradient row by row, its Polygon span by
// span (both clipped to the object's box), a Scrollbar's fill as a gauge, a Button's hover,
// pressed and disabled looks, then its Text (on its plate, if it has one), or an InputField's
// text, placeholder, caret and focus frame (styled by a Text on the same object, whose own text is not drawn). What a later
// opaque fill hides is not drawn. On a software renderer, which keeps its picture, it can redraw
// only what changed since the frame before. The window and the screenshot draw with it.
class SceneRenderer {
public:
    // `surface`: the memory surface a software renderer draws into, if it is one; large
    // translucent fills are then blended on it directly, with the same pixels.
    SceneRenderer(SDL_Renderer& renderer, FontSet& fonts, SDL_Surface* surface = nullptr);

    // Draws the whole output; the caller presents or reads the pixels.
    void Draw(const std::vector<Placement>& placed, const PointerLook& look, bool caretShown);
    // Draws where this frame differs from the one drawn last (the whole output after Invalidate,
    // at a new output size, or on a renderer that does not keep its picture) and returns those
    // areas in output pixels; none when nothing changed.
    const std::vector<SDL_Rect>& DrawChanges(const std::vector<Placement>& placed, const PointerLook& look,
                                             bool caretShown);
    // The next DrawChanges draws the whole output: what it showed was lost.
    void Invalidate() { changes_.Forget(); }
    // Whether the output keeps its picture from one frame to the next, so that only the areas
    // DrawChanges returns need showing.
    bool keepsPicture() const { return keepsPicture_; }

    // How many times any label was rendered into a texture.
    size_t textRenders() const { return texts_.renders(); }

    // A label as the last Draw laid it out, in output pixels: its object, where its text lies, the
    // clip it is drawn within, the part of it left showing (the clip and later opaque fills taken
    // off), whether a later nearly opaque fill (a veil) lies over all of that, and the colours its
    // text is drawn in. The layout check reads them.
    struct DrawnLabel {
        const engine::GameObject* object = nullptr;
        float fontSize = 0;  // canvas units
        SDL_Rect at{0, 0, 0, 0};
        SDL_Rect clip{0, 0, 0, 0};
        SDL_Rect shown{0, 0, 0, 0};
        bool veiled = false;
        std::vector<engine::Color> colors;
        std::vector<std::optional<engine::Color>> grounds;  // for each colour, the plate of its own runs
        std::optional<SDL_Rect> plate;                      // where its plate is drawn, if it stands on one
        bool wrapped = false;                               // broken into more lines than its text has
        int unwrappedWidth = 0;                             // its widest line unbroken, in pixels
    };
    std::vector<DrawnLabel> Labels();
    // Whether Draw puts the labels' text on the picture; plates, fields' wells and every fill are
    // drawn either way. The layout check reads what lies behind the text from a picture without it.
    void ShowLabels(bool shown) { labelsShown_ = shown; }

private:
    // One placed object as this frame draws it, in output pixels.
    struct Shape {
        const engine::Image* image = nullptr;
        const engine::Gradient* gradient = nullptr;
        const engine::Polygon* polygon = nullptr;
        const engine::Scrollbar* gauge = nullptr;
        const engine::Button* button = nullptr;
        const engine::Text* text = nullptr;
        const engine::InputField* field = nullptr;
        const engine::GameObject* object = nullptr;
        SDL_Rect area{0, 0, 0, 0};   // its box
        SDL_Rect clip{0, 0, 0, 0};   // what of the output it is drawn within
        SDL_Rect cover{0, 0, 0, 0};  // painted opaque whatever lies below
        int radius = 0;
        const RenderedText* label = nullptr;
        SDL_Rect labelAt{0, 0, 0, 0};
        std::vector<SDL_FPoint> corners;  // the polygon's, in output pixels
        SDL_Rect plateAt{0, 0, 0, 0};     // the plate behind the label, if it has one
    };

    // The output's size and the signature of every placed object, in drawn_.
    void Sign(const std::vector<Placement>& placed, const PointerLook& look, bool caretShown);
    // Lays the signed frame out in shapes_ and the bounds of drawn_, its labels rendered.
    void Prepare(const std::vector<Placement>& placed);
    Shape PrepareShape(const Placement& placement, SDL_Rect& bounds);
    // The polygon's corners in output pixels, for an object placed in `box`; the pixels they
    // enclose within the box.
    SDL_Rect PlaceCorners(const engine::Polygon& polygon, const engine::Rect& box,
                          std::vector<SDL_FPoint>& corners) const;
    void DrawBars();
    // Draws everything within the area, background first, each shape clipped to the part of it
    // no later opaque fill hides.
    void DrawArea(const SDL_Rect& area, const PointerLook& look, bool caretShown);
    // Narrows `visible` to what the covers of the shapes from `first` on leave showing.
    void Uncover(SDL_Rect& visible, size_t first) const;
    // Splits the area into pieces_ that the covers of the shapes from `first` on leave showing
    // (past a few dozen pieces, the last ones are left whole).
    void SplitUnhidden(const SDL_Rect& area, size_t first);
    // Draws the shape within the part of it left visible.
    void DrawShape(size_t index, const SDL_Rect& visible, const PointerLook& look, bool caretShown);
    void DrawField(const Shape& shape, bool focused, bool caretShown);
    // The gradient's rows that fall within `visible`, rows of one colour filled together.
    void DrawGradient(const Shape& shape, const SDL_Rect& visible);
    // The polygon's spans on each pixel row within `visible`, filled at once.
    void DrawPolygon(const Shape& shape, const SDL_Rect& visible);
    // The label's plate: its edge as a frame, its fill inside it, faded as its text is.
    void DrawPlate(const engine::TextPlate& plate, const SDL_Rect& at, float opacity);
    // Where a plate goes: the box's height less its inset, the label's width and the padding either side.
    SDL_Rect PlateArea(const engine::TextPlate& plate, const SDL_Rect& labelAt, const SDL_Rect& box) const;
    // The field's text, or its placeholder, as it is drawn; its alignment.
    const TextStyle& FieldStyle(const engine::InputField& field, const engine::Text* style);
    void LabelStyle(const engine::Text& text, const SDL_Rect& area);
    // Where a label of that size goes, aligned in the area.
    static SDL_Rect LabelArea(const RenderedText& rendered, TextStyle::Justify justify, engine::TextAlign alignment,
                              const SDL_Rect& area);
    // Whether a later fill, opaque or nearly so, lies over all of the area.
    bool Veiled(const SDL_Rect& area, size_t first) const;
    // Back to no clip, the labels not drawn this frame freed.
    void Finish();
    void Fill(const SDL_Rect& area, int radius, const engine::Color& color);
    // Fills the pieces of the area that no cover of the shapes from `first` on hides.
    void FillUnhidden(const SDL_Rect& area, size_t first, const engine::Color& color);
    void SetColor(const engine::Color& color);
    // On a memory surface, blends a translucent colour over the rectangles (which do not
    // overlap) within the clip, the large ones straight on the surface; false, having drawn
    // nothing, when the renderer is to fill them.
    bool BlendOnSurface(std::span<const SDL_Rect> rects, const engine::Color& color);
    void SetBlend(SDL_BlendMode mode);
    void SetClip(const SDL_Rect& area);

    SDL_Renderer& renderer_;
    SDL_Surface* surface_;
    TextCache texts_;
    ChangedAreas changes_;
    bool keepsPicture_;
    Letterbox view_{1, 1};
    SDL_Rect output_{0, 0, 0, 0};
    std::vector<Shape> shapes_;
    std::vector<DrawnShape> drawn_;
    std::vector<size_t> covering_;  // the shapes with a cover, in drawing order
    std::vector<SDL_Rect> rows_;    // a rounded fill's rows, a polygon's spans
    std::vector<float> crossings_;  // where a polygon's edges cross one pixel row
    std::vector<SDL_Rect> pieces_;  // the unhidden pieces of a fill
    std::vector<SDL_Rect> drawnAreas_;
    TextStyle style_;  // the label being looked up
    SDL_Rect clip_{0, 0, 0, 0};
    SDL_BlendMode blend_ = SDL_BLENDMODE_NONE;
    bool labelsShown_ = true;
};
