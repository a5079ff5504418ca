/*
 * Turns SDL events into calls on one pointer that works in canvas coordinates, whether they come
 * from the mouse or a finger. Handle sorts the events, converting window positions through view_,
 * and hands key presses to KeyDown, which edits the focused field. Focus changes come back through
 * a listener that switches SDL's text input on and off.
 */
#include "front/sdl/SceneInput.h"

#include <string>

SceneInput::SceneInput(engine::GameObject& root) : pointer_(root) {
    pointer_.SetFocusListener([](engine::InputField* field) {
        if (field)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
}

CanvasPoint SceneInput::FromWindow(float x, float y) const {
    const SDL_FPoint at = view_.ToCanvas(x, y);
    return {at.x, at.y};
}

void SceneInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as mouse events under this id; skipping them keeps one tap
            // from pressing twice.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                pointer_.Press(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                pointer_.Release(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                pointer_.Move(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), true);
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports the opposite sign, so it is negated to give both settings
            // the same direction.
            if (event.wheel.which != SDL_TOUCH_MOUSEID)
                pointer_.Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                               : event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
            // The first finger down owns the pointer until it lifts; others are ignored meanwhile.
            if (!fingerDown_) {
                fingerDown_ = true;
                finger_ = event.tfinger.fingerId;
                pointer_.Press(FromFinger(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            if (fingerDown_ && event.tfinger.fingerId == finger_)
                pointer_.Move(FromFinger(event.tfinger.x, event.tfinger.y), false);
            break;
        case SDL_FINGERUP:
            if (fingerDown_ && event.tfinger.fingerId == finger_) {
                fingerDown_ = false;
                pointer_.Release(FromFinger(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_TEXTINPUT: pointer_.Type(event.text.text); break;
        case SDL_KEYDOWN: KeyDown(event.key.keysym); break;
        default: break;
    }
}

void SceneInput::KeyDown(const SDL_Keysym& key) {
    // Without a focused field, keys do nothing here.
    if (!pointer_.focused()) return;
    switch (key.sym) {
        case SDLK_BACKSPACE: pointer_.Backspace(); break;
        case SDLK_ESCAPE:
        case SDLK_RETURN:
        case SDLK_KP_ENTER: pointer_.StopEditing(); break;
        case SDLK_v:
            if (key.mod & KMOD_CTRL) {
                char* pasted = SDL_GetClipboardText();
                // SDL_GetClipboardText may return null on failure, and its buffer is released with
                // SDL_free once copied.
                std::string line = pasted ? pasted : "";
                SDL_free(pasted);
                // Line breaks are dropped, not replaced: "ab", a break and "cd" paste as "abcd".
                std::erase_if(line, [](char c) { return c == '\n' || c == '\r'; });
                pointer_.Type(line);
            }
            break;
        default: break;
    }
}
