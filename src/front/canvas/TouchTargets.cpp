/*
 * Filters a placed scene down to the buttons and input fields that are too small to touch, leaving
 * out inert ones.
 */
#include "front/canvas/TouchTargets.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/InputField.h"
#include "scene/Theme.h"

float TouchTargets::Least() { return Theme::kLeastTarget; }

std::vector<Placement> TouchTargets::TooSmall(const std::vector<Placement>& placed) {
    std::vector<Placement> small;
    for (const Placement& placement : placed) {
        const engine::GameObject& object = *placement.object;
        const bool control = object.GetComponent<engine::Button>() || object.GetComponent<engine::InputField>();
        // The shorter side decides, however long the other is; a side of exactly Least() passes.
        if (control && !placement.inert && std::min(placement.box.w, placement.box.h) < Least())
            small.push_back(placement);
    }
    return small;
}
