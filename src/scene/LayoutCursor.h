#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "scene/Theme.h"

// A cursor over a rectangle that screen builders cut into bands: each Top/Bottom/Left/Right takes
// a band off that side and leaves the gap after it; Rest is what is left. Split cuts a band into
// equal cells across, Shares what is left into equal bands down. Every builder in src/scene lays its screen out with it, in the object's own units:
//
//     LayoutCursor area = LayoutCursor::Inside(panelObject);       // the object, less the margin
//     const engine::Rect title = area.Top(Theme::kTitleBandHeight);
//     const auto tabs = LayoutCursor::Split(area.Top(Theme::kButtonHeight), 3);
//     const engine::Rect actions = area.Bottom(Theme::kButtonHeight);
//     const engine::Rect list = area.Rest();                        // between the tabs and actions
//
// A card whose height is what it stacks takes it from StackHeight, never from a sum by hand.
class LayoutCursor {
public:
    explicit LayoutCursor(engine::Rect area, float gap = Theme::kGap) : area_(area), gap_(gap) {}

    // The object's own area (0, 0, its size) less a margin on every side, for laying out its children.
    static LayoutCursor Inside(const engine::GameObject& object, float margin = Theme::kMargin,
                               float gap = Theme::kGap);

    // A band of the full width off the top (or the bottom), then the gap.
    engine::Rect Top(float height);
    engine::Rect Bottom(float height);
    // A band of the full height off the left (or the right), then the gap.
    engine::Rect Left(float width);
    engine::Rect Right(float width);
    // Leaves an empty band of that height at the top, with no gap after it.
    void SkipTop(float height);
    // What is left; the cursor keeps it.
    engine::Rect Rest() const { return area_; }
    // What is left cut into `count` equal bands top to bottom, the gap between neighbours; the
    // cursor is left empty.
    std::vector<engine::Rect> Shares(size_t count);

    // The object's own area: (0, 0) and its size, in the units its children are laid out in.
    static engine::Rect Bounds(const engine::GameObject& object);
    // The height of bands stacked top to bottom with `gap` between them and `inset` above and below.
    static constexpr float StackHeight(std::initializer_list<float> bands, float gap = Theme::kGap, float inset = 0) {
        float height = 2 * inset;
        for (const float band : bands) height += band;
        return bands.size() > 1 ? height + gap * static_cast<float>(bands.size() - 1) : height;
    }

    // The band cut into `count` equal cells left to right, `gap` between neighbours.
    static std::vector<engine::Rect> Split(engine::Rect band, size_t count, float gap = Theme::kGap);
    // A rectangle of the given size centred in the band (a size larger than the band sticks out evenly).
    static engine::Rect Centre(engine::Rect band, float width, float height);
    // The band less `dx` at the left and right and `dy` at the top and bottom.
    static engine::Rect Inset(engine::Rect band, float dx, float dy);

private:
    engine::Rect area_;
    float gap_;
};
