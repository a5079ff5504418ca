/*
 * Builds a scrolling list from two objects, a viewport with the scroll component and a stack
 * inside it, and returns the stack for filling.
 */
#include "scene/ScrollList.h"

#include <utility>

#include "engine/ScrollRect.h"
#include "engine/VerticalLayout.h"

namespace {

engine::GameObject& Stack(engine::GameObject& parent, std::string name, float padding) {
    engine::GameObject& stack = parent.CreateChild(std::move(name));
    // The height starts at zero because the stack has no entries yet; the width comes from the
    // parent.
    stack.rect = {0, 0, parent.rect.w, 0};
    auto& layout = stack.AddComponent<engine::VerticalLayout>();
    layout.spacing = Theme::kListSpacing;
    layout.padding = padding;
    return stack;
}

}  // namespace

engine::GameObject& ScrollList::Add(engine::GameObject& parent, std::string name, engine::Rect rect,
                                    std::string contentName, float padding) {
    engine::GameObject& viewport = parent.CreateChild(std::move(name));
    viewport.rect = rect;
    engine::GameObject& content = Stack(viewport, std::move(contentName), padding);
    viewport.AddComponent<engine::ScrollRect>().content = &content;
    return content;
}

engine::GameObject& ScrollList::Nested(engine::GameObject& list, std::string name) {
    // No padding, or nested entries would be indented twice.
    return Stack(list, std::move(name), 0);
}
