#pragma once
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/ScrollRect.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/VerticalLayout.h"
#include "scene/Theme.h"

// Every text smaller than the theme's smallest size and every button shorter than a touch target
// (96 units), named; the screen tests expect none.
inline std::vector<std::string> ScreenSizeFaults(engine::Scene& scene) {
    std::vector<std::string> faults;
    scene.ForEachObject([&](engine::GameObject& object) {
        if (const auto* text = object.GetComponent<engine::Text>(); text && text->fontSize < Theme::kTextSmall)
            faults.push_back(object.name() + " text " + std::to_string(text->fontSize));
        if (object.GetComponent<engine::Button>() && object.rect.h < 96)
            faults.push_back(object.name() + " height " + std::to_string(object.rect.h));
    });
    return faults;
}

// Every object below `root` whose rectangle leaves its parent's, except the rows of a list (its
// layout grows it to hold them) and the list inside its scrolled viewport; the screen tests expect none.
inline std::vector<std::string> OverflowingObjects(const engine::GameObject& root) {
    std::vector<std::string> faults;
    const bool listed = root.GetComponent<engine::VerticalLayout>() || root.GetComponent<engine::ScrollRect>();
    for (const auto& child : root.children()) {
        const engine::Rect& r = child->rect;
        if (!listed && (r.x < 0 || r.y < 0 || r.x + r.w > root.rect.w || r.y + r.h > root.rect.h))
            faults.push_back(child->name() + " in " + root.name());
        for (const auto& fault : OverflowingObjects(*child)) faults.push_back(fault);
    }
    return faults;
}
