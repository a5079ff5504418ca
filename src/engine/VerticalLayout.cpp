/*
 * Walks the active children once with a running y, which ends up as the object's height.
 */
#include "engine/VerticalLayout.h"

#include "engine/GameObject.h"

namespace engine {

float VerticalLayout::Arrange() {
    GameObject& self = gameObject();
    float y = padding;
    bool first = true;
    for (const auto& child : self.children()) {
        if (!child->activeSelf()) continue;
        if (!first) y += spacing;
        first = false;
        child->rect.y = y;
        y += child->rect.h;
    }
    // With the default gaps, two children 30 high land at 12 and 54 and give 96; no active child
    // gives 24.
    self.rect.h = y + padding;
    return self.rect.h;
}

}  // namespace engine
