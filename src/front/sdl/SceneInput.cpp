#include "front/sdl/SceneInput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Guarded.h"

namespace {

constexpr float kDragStart = 24;   // canvas units a press moves before it becomes a scroll
constexpr float kWheelStep = 120;  // canvas units a wheel notch scrolls

bool Holds(const engine::GameObject& object, const engine::Component* control) {
    return std::any_of(object.components().begin(), object.components().end(),
                       [control](const auto& component) { return component.get() == control; });
}

// Compares addresses only: the control may have been freed during the frame.
bool IsShown(const std::vector<Placement>& placed, const engine::Component* control) {
    return std::any_of(placed.begin(), placed.end(), [control](const Placement& p) { return Holds(*p.object, control); });
}

bool StillExists(const engine::GameObject& root, const engine::Component* control) {
    if (Holds(root, control)) return true;
    return std::any_of(root.children().begin(), root.children().end(),
                       [control](const auto& child) { return StillExists(*child, control); });
}

}  // namespace

SceneInput::SceneInput(engine::GameObject& root) : root_(root) {}

void SceneInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Press(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                Release(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                Move(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), true);
            break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID)
                Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY : event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
            if (!fingerDown_) {
                fingerDown_ = true;
                finger_ = event.tfinger.fingerId;
                Press(FromFinger(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && event.tfinger.fingerId == finger_) Move(FromFinger(event.tfinger.x, event.tfinger.y), false);
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && event.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                Release(FromFinger(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_TEXTINPUT: TypeText(event.text.text); break;
        case SDL_KEYDOWN: KeyDown(event.key.keysym); break;
        default: break;
    }
}

PointerHit SceneInput::HitAt(SDL_FPoint at) const {
    return HitTest::At(CanvasPlacement::Place(root_), at.x, at.y);
}

void SceneInput::Press(SDL_FPoint at) {
    const PointerHit hit = HitAt(at);
    Focus(hit.field);
    pressed_ = hit.button;
    pressedInside_ = pressed_ != nullptr;
    dragScroll_ = hit.scrollRect;
    dragging_ = false;
    pressPoint_ = lastPoint_ = at;
}

void SceneInput::Move(SDL_FPoint at, bool fromMouse) {
    if (fromMouse) pointer_ = at;
    const PointerHit hit = HitAt(at);
    if (fromMouse) hovered_ = hit.button;
    if (pressed_) pressedInside_ = hit.button == pressed_;
    if (dragScroll_ && !dragging_ && std::fabs(at.y - pressPoint_.y) > kDragStart) {
        dragging_ = true;
        pressed_ = nullptr;
    }
    if (dragging_) dragScroll_->ScrollBy(lastPoint_.y - at.y);
    lastPoint_ = at;
}

void SceneInput::Release(SDL_FPoint at) {
    engine::Button* pressed = pressed_;
    const bool click = pressed && !dragging_ && HitAt(at).button == pressed;
    pressed_ = nullptr;
    dragScroll_ = nullptr;
    dragging_ = false;
    if (click) engine::Guarded([pressed] { pressed->Click(); });
}

void SceneInput::Wheel(float steps) {
    if (steps == 0) return;
    if (engine::ScrollRect* scrollRect = HitAt(pointer_).scrollRect) scrollRect->ScrollBy(-steps * kWheelStep);
}

void SceneInput::KeyDown(const SDL_Keysym& key) {
    if (!focused_) return;
    engine::InputField* field = focused_;
    switch (key.sym) {
        case SDLK_BACKSPACE: engine::Guarded([field] { field->Backspace(); }); break;
        case SDLK_ESCAPE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Focus(nullptr); break;
        case SDLK_v:
            if (key.mod & KMOD_CTRL) {
                char* pasted = SDL_GetClipboardText();
                std::string line = pasted ? pasted : "";
                SDL_free(pasted);
                std::erase_if(line, [](char c) { return c == '\n' || c == '\r'; });
                engine::Guarded([field, &line] { field->Type(line); });
            }
            break;
        default: break;
    }
}

void SceneInput::TypeText(const char* text) {
    if (!focused_) return;
    engine::InputField* field = focused_;
    engine::Guarded([field, text] { field->Type(text); });
}

void SceneInput::Focus(engine::InputField* field) {
    if (field == focused_) return;
    if (focused_) focused_->focused = false;
    focused_ = field;
    if (focused_) {
        focused_->focused = true;
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SceneInput::Forget(const std::vector<Placement>& placed) {
    if (hovered_ && !IsShown(placed, hovered_)) hovered_ = nullptr;
    if (pressed_ && !IsShown(placed, pressed_)) pressed_ = nullptr;
    if (dragScroll_ && !IsShown(placed, dragScroll_)) dragScroll_ = nullptr;
    if (focused_ && !IsShown(placed, focused_)) {
        // A hidden field stops editing; a destroyed one is gone with its flag.
        if (!StillExists(root_, focused_)) focused_ = nullptr;
        Focus(nullptr);
    }
}

PointerLook SceneInput::look() const {
    return {hovered_, pressedInside_ ? pressed_ : nullptr, focused_};
}
