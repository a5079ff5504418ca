#pragma once
#include <SDL.h>

#include <vector>

#include "engine/GameObject.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/canvas/PointerInput.h"
#include "front/sdl/Letterbox.h"

// Turns the window's mouse, touch and keyboard events into the pointer input's presses, moves,
// wheel steps and typing: the first finger down is the pointer until it lifts, Backspace edits,
// Escape and Enter end editing, Ctrl+V pastes one line, and SDL's text input is on while a field
// is being edited. The window owns one.
class SceneInput {
public:
    explicit SceneInput(engine::GameObject& root);

    // The window area the canvas is shown in, in the units of the events' coordinates.
    void SetView(const Letterbox& view) { view_ = view; }
    void Handle(const SDL_Event& event);
    void Forget(const std::vector<Placement>& placed) { pointer_.Forget(placed); }

    PointerLook look() const { return pointer_.look(); }
    engine::InputField* focused() const { return pointer_.focused(); }

private:
    void KeyDown(const SDL_Keysym& key);
    CanvasPoint FromWindow(float x, float y) const;
    CanvasPoint FromFinger(float x, float y) const { return FromWindow(x * view_.width(), y * view_.height()); }

    PointerInput pointer_;
    Letterbox view_{540, 960};
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};
