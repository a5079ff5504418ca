#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "scene/Theme.h"

// The one list shape of every screen: a clipped viewport that scrolls a stacking content, which
// the list panels fill with entries (cards) from their templates. Screen builders use it:
//
//     panel.content = &ScrollList::Add(*object, "bag_scroll", area.Rest(), "content");
//
// Lists that take turns in one viewport (one per tab) are nested stacks inside its content:
//
//     engine::GameObject& lists = ScrollList::Add(*object, "map_scroll", area.Rest(), "map_lists", 0);
//     panel.content1 = &ScrollList::Nested(lists, "content1");
class ScrollList {
public:
    // The viewport, named `name`, at `rect` in the parent; returns its content, named
    // `contentName`, which stacks its children with the theme's list spacing and `padding` around them.
    static engine::GameObject& Add(engine::GameObject& parent, std::string name, engine::Rect rect,
                                   std::string contentName, float padding = Theme::kListSpacing);
    // A stack of the list's width inside another list's content, with no padding of its own.
    static engine::GameObject& Nested(engine::GameObject& list, std::string name);
};
