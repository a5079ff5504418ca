#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "scene/ScrollList.h"
#include "scene/TextStyle.h"
#include "scene/Theme.h"
#include "scene/Widgets.h"

// The area of a list panel of the one list pattern: the scrolled viewport root1, whose content
// (named as the list's field) stacks the entries, and over the same place the placeholder root2
// of an empty list. root2 shows at first; the list shows root1 once it has entries. The bag's
// lists, the spirits, the shop, the artefacts and the sect's refining and shop lists are built with it:
//
//     ListArea::Build(*object, area.Rest(), list, &PropPanel::prop_Trans, "prop_Trans", "背包里还没有道具");
class ListArea {
public:
    template <class List>
    static void Build(engine::GameObject& object, engine::Rect rect, List& list, engine::GameObject* List::*content,
                      std::string contentName, std::string placeholder,
                      TextStyle placeholderStyle = Theme::kCaptionText) {
        list.*content = &ScrollList::Add(object, "root1", rect, std::move(contentName));
        list.root1 = (list.*content)->parent();
        list.root1->SetActive(false);
        list.root2 = &Widgets::Label(object, "root2", rect, std::move(placeholder), placeholderStyle).gameObject();
    }
};
