#pragma once
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Scene.h"
#include "engine/Text.h"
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
