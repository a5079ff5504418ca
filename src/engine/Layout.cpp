#include "engine/Layout.h"

#include "engine/Backdrop.h"
#include "engine/ScrollRect.h"
#include "engine/VerticalLayout.h"

namespace engine {

namespace {

void ArrangeTree(GameObject& object, bool kept);

// Inside a hidden object kept in sight each object's own flag tells whether it shows.
void ArrangeObject(GameObject& object, bool kept) {
    if (kept ? object.activeSelf() : object.activeInHierarchy()) ArrangeTree(object, kept);
}

// Arranges an object and all it holds that is active, whether or not the object itself is, and
// the hidden object its backdrop keeps in sight, as the front ends draw that too.
void ArrangeTree(GameObject& object, bool kept) {
    if (const auto* backdrop = object.GetComponent<Backdrop>(); backdrop && backdrop->Hidden())
        ArrangeTree(*backdrop->Hidden(), true);
    for (const auto& child : object.children()) ArrangeObject(*child, kept);
    if (auto* layout = object.GetComponent<VerticalLayout>()) layout->Arrange();
    if (auto* scrollRect = object.GetComponent<ScrollRect>()) scrollRect->ScrollBy(0);
}

}  // namespace

void Layout::Arrange(GameObject& root) { ArrangeObject(root, false); }

Rect Layout::CanvasRect(const GameObject& object) {
    Rect box = object.rect;
    for (const GameObject* child = &object; const GameObject* parent = child->parent(); child = parent) {
        box.x += parent->rect.x;
        box.y += parent->rect.y;
        if (const auto* scrollRect = parent->GetComponent<ScrollRect>(); scrollRect && scrollRect->content == child)
            box.y -= scrollRect->scroll;
    }
    return box;
}

}  // namespace engine
