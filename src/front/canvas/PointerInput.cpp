/*
 * Turns pointer and keyboard events into hovers, clicks, scrolling and editing. Press notes the
 * button and scroll view under the point, Move either keeps the press or turns it into a drag, and
 * Release clicks or flings and then clears both. The controls are kept as plain pointers between
 * events, so Forget has to be given each frame's placements before a later event uses one that is
 * gone.
 */
#include "front/canvas/PointerInput.h"

#include <algorithm>
#include <cmath>

#include "engine/Guarded.h"
#include "engine/ScrollRect.h"
#include "engine/Time.h"

namespace {

constexpr float kDragStart = 24;   // canvas units a press moves before it becomes a scroll
constexpr float kWheelStep = 120;  // canvas units a wheel notch scrolls

bool Holds(const engine::GameObject& object, const engine::Component* control) {
    return std::any_of(object.components().begin(), object.components().end(),
                       [control](const auto& component) { return component.get() == control; });
}

// Compares addresses only: the control may have been freed during the frame.
bool IsShown(const std::vector<Placement>& placed, const engine::Component* control) {
    return std::any_of(placed.begin(), placed.end(),
                       [control](const Placement& p) { return Holds(*p.object, control); });
}

// Searches the whole tree, hidden objects included, which tells a hidden control from a destroyed
// one.
bool StillExists(const engine::GameObject& root, const engine::Component* control) {
    if (Holds(root, control)) return true;
    return std::any_of(root.children().begin(), root.children().end(),
                       [control](const auto& child) { return StillExists(*child, control); });
}

}  // namespace

PointerInput::PointerInput(engine::GameObject& root) : root_(root) {}

// Places the whole canvas anew on each call, so a hit follows the scene as it stands now.
PointerHit PointerInput::HitAt(CanvasPoint at) const { return HitTest::At(CanvasPlacement::Place(root_), at.x, at.y); }

void PointerInput::Press(CanvasPoint at) {
    const PointerHit hit = HitAt(at);
    // A press away from any field passes null here, which ends the editing.
    Focus(hit.field);
    // A finger landing on a coasting list stops it there, and presses nothing under it.
    const bool stopsCoast = hit.scrollRect && hit.scrollRect->speed() != 0;
    if (stopsCoast) hit.scrollRect->Stop();
    pressed_ = stopsCoast ? nullptr : hit.button;
    pressedInside_ = pressed_ != nullptr;
    dragScroll_ = hit.scrollRect;
    dragging_ = false;
    pressPoint_ = lastPoint_ = at;
    flick_.Start(engine::Time::timeAsDouble(), at.y);
}

void PointerInput::Move(CanvasPoint at, bool fromMouse) {
    if (fromMouse) pointer_ = at;
    const PointerHit hit = HitAt(at);
    if (fromMouse) hovered_ = hit.button;
    // The button stays held while the pointer is off it, so sliding back shows it pressed again.
    if (pressed_) pressedInside_ = hit.button == pressed_;
    // Only vertical travel counts: pressed at y 100, a move to 124 is still a press, while 125
    // starts the drag and gives up the click.
    if (dragScroll_ && !dragging_ && std::fabs(at.y - pressPoint_.y) > kDragStart) {
        dragging_ = true;
        pressed_ = nullptr;
    }
    if (dragging_) {
        // Content follows the finger: going from y 500 up to 480 scrolls by 20.
        dragScroll_->ScrollBy(lastPoint_.y - at.y);
        flick_.Add(engine::Time::timeAsDouble(), at.y);
    }
    lastPoint_ = at;
}

void PointerInput::Release(CanvasPoint at) {
    engine::Button* pressed = pressed_;
    const bool click = pressed && !dragging_ && HitAt(at).button == pressed;
    // A drag let go while the finger still moves is a flick: the list coasts on.
    if (dragging_ && dragScroll_) {
        dragScroll_->ScrollBy(lastPoint_.y - at.y);
        dragScroll_->Fling(flick_.At(engine::Time::timeAsDouble(), at.y));
    }
    // The press is cleared before the click runs game code, which may itself change the scene or
    // call back in here.
    pressed_ = nullptr;
    dragScroll_ = nullptr;
    dragging_ = false;
    if (click) engine::Guarded([pressed] { pressed->Click(); });
}

void PointerInput::Wheel(float steps) {
    if (steps == 0) return;
    // The sign is turned: one notch away from the player scrolls by -120, towards the start.
    if (engine::ScrollRect* scrollRect = HitAt(pointer_).scrollRect) scrollRect->ScrollBy(-steps * kWheelStep);
}

void PointerInput::Type(std::string_view text) {
    if (!focused_) return;
    engine::InputField* field = focused_;
    engine::Guarded([field, text] { field->Type(text); });
}

void PointerInput::Backspace() {
    if (!focused_) return;
    engine::InputField* field = focused_;
    engine::Guarded([field] { field->Backspace(); });
}

void PointerInput::Focus(engine::InputField* field) {
    // Focusing the same field again does nothing, so the listener hears of changes only.
    if (field == focused_) return;
    if (focused_) focused_->focused = false;
    focused_ = field;
    if (focused_) focused_->focused = true;
    if (focusListener_) focusListener_(focused_);
}

// The objects in `placed` must still be alive, since their components are walked; the controls
// held here are only compared by address until found.
void PointerInput::Forget(const std::vector<Placement>& placed) {
    if (hovered_ && !IsShown(placed, hovered_)) hovered_ = nullptr;
    if (pressed_ && !IsShown(placed, pressed_)) pressed_ = nullptr;
    if (dragScroll_ && !IsShown(placed, dragScroll_)) {
        dragScroll_ = nullptr;
        dragging_ = false;
    }
    if (focused_ && !IsShown(placed, focused_)) {
        // A hidden field stops editing; a destroyed one is gone with its flag.
        if (!StillExists(root_, focused_)) focused_ = nullptr;
        Focus(nullptr);
    }
}

PointerLook PointerInput::look() const { return {hovered_, pressedInside_ ? pressed_ : nullptr, focused_}; }
