#include "front/canvas/CanvasPlacement.h"

#include <algorithm>

#include "engine/Backdrop.h"
#include "engine/ScrollRect.h"
#include "engine/VerticalLayout.h"

namespace {

// A scroll view whose content is drawn shifted up by its scroll.
struct Scrolled {
    const engine::GameObject* content;
    float scroll;
};

// Whether a row of a stack inside a scroll view lies wholly above or below the view's clip: a
// stack's rows lie within their own rectangles, so such a row and all it holds are not drawn.
bool RowOutOfView(const engine::GameObject& row, const engine::Rect& stack, const engine::Rect& clip) {
    const float top = stack.y + row.rect.y;
    return top >= clip.y + clip.h || top + row.rect.h <= clip.y;
}

void PlaceObject(engine::GameObject& object, float parentX, float parentY, const engine::Rect& clip, bool inert,
                 std::vector<Scrolled>& scrolled, std::vector<Placement>& placed);

// Places an object and all it holds that is active, whether or not the object itself is.
void PlaceTree(engine::GameObject& object, float parentX, float parentY, const engine::Rect& clip, bool inert,
               std::vector<Scrolled>& scrolled, std::vector<Placement>& placed) {
    float y = parentY + object.rect.y;
    for (const Scrolled& s : scrolled)
        if (s.content == &object) y -= s.scroll;
    const engine::Rect box{parentX + object.rect.x, y, object.rect.w, object.rect.h};
    // A hidden object kept in sight lies under this one, at this one's corner.
    if (const auto* backdrop = object.GetComponent<engine::Backdrop>(); backdrop && backdrop->Hidden()) {
        engine::GameObject& hidden = *backdrop->Hidden();
        PlaceTree(hidden, box.x - hidden.rect.x, box.y - hidden.rect.y, clip, true, scrolled, placed);
    }
    placed.push_back({&object, box, clip, inert});

    engine::Rect childClip = clip;
    const auto* scrollRect = object.GetComponent<engine::ScrollRect>();
    if (scrollRect) {
        childClip = CanvasPlacement::Intersect(clip, box);
        scrolled.push_back({scrollRect->content, scrollRect->scroll});
    }
    const bool stackInView = !scrolled.empty() && object.GetComponent<engine::VerticalLayout>();
    for (const auto& child : object.children())
        if (!stackInView || !RowOutOfView(*child, box, childClip))
            PlaceObject(*child, box.x, box.y, childClip, inert, scrolled, placed);
    if (scrollRect) scrolled.pop_back();
}

// Inside an object kept in sight the walk goes by each object's own flag, as the hidden one above
// them makes none of them active in the hierarchy.
void PlaceObject(engine::GameObject& object, float parentX, float parentY, const engine::Rect& clip, bool inert,
                 std::vector<Scrolled>& scrolled, std::vector<Placement>& placed) {
    if (inert ? object.activeSelf() : object.activeInHierarchy())
        PlaceTree(object, parentX, parentY, clip, inert, scrolled, placed);
}

}  // namespace

std::vector<Placement> CanvasPlacement::Place(engine::GameObject& root) {
    std::vector<Placement> placed;
    std::vector<Scrolled> scrolled;
    const engine::Rect canvas{0, 0, kCanvasWidth, kCanvasHeight};
    PlaceObject(root, 0, 0, canvas, false, scrolled, placed);
    return placed;
}

engine::Rect CanvasPlacement::Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.x + a.w, b.x + b.w);
    const float bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}
