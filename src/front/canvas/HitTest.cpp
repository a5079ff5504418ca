/*
 * Finds what a point reaches by walking the placements backwards, so what is drawn last is asked
 * first. The first object that qualifies ends the search, and ControlsOf climbs from it through
 * its parents to collect the controls.
 */
#include "front/canvas/HitTest.h"

#include "engine/Image.h"

namespace {

bool StopsPointer(const engine::GameObject& object) {
    return object.GetComponent<engine::Image>() || object.GetComponent<engine::Button>() ||
           object.GetComponent<engine::InputField>() || object.GetComponent<engine::ScrollRect>();
}

PointerHit ControlsOf(engine::GameObject* target) {
    PointerHit hit;
    bool controlFound = false;
    for (engine::GameObject* object = target; object; object = object->parent()) {
        if (!controlFound) {
            if (auto* button = object->GetComponent<engine::Button>()) {
                // A disabled button still ends the search for a control, so the pointer can't
                // reach a button or field further up.
                if (button->interactable) hit.button = button;
                controlFound = true;
            } else if (auto* field = object->GetComponent<engine::InputField>()) {
                hit.field = field;
                controlFound = true;
            }
        }
        // Looked for even after a control is found, so a press on a button in a list can also
        // scroll it; the innermost scroll view wins.
        if (auto* scrollRect = object->GetComponent<engine::ScrollRect>()) {
            hit.scrollRect = scrollRect;
            break;
        }
    }
    return hit;
}

}  // namespace

PointerHit HitTest::At(const std::vector<Placement>& placed, float x, float y) {
    for (auto it = placed.rbegin(); it != placed.rend(); ++it)
        if (!it->inert && it->box.Contains(x, y) && it->clip.Contains(x, y) && StopsPointer(*it->object))
            return ControlsOf(it->object);
    return {};
}
