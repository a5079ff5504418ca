#include "engine/Layout.h"

#include "engine/ScrollRect.h"
#include "engine/VerticalLayout.h"

namespace engine {

void Layout::Arrange(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    for (const auto& child : root.children()) Arrange(*child);
    if (auto* layout = root.GetComponent<VerticalLayout>()) layout->Arrange();
    if (auto* scrollRect = root.GetComponent<ScrollRect>()) scrollRect->ScrollBy(0);
}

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
