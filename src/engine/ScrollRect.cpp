/*
 * Keeps a scroll offset within its content.
 */
#include "engine/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

float ScrollRect::maxScroll() const {
    if (!content) return 0;
    // Short content yields 0, so clamp's bounds stay ordered.
    return std::max(0.0f, content->rect.h - gameObject().rect.h);
}

void ScrollRect::ScrollBy(float delta) { scroll = std::clamp(scroll + delta, 0.0f, maxScroll()); }

}  // namespace engine
