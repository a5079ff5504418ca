#pragma once
#include <SDL.h>

#include <vector>

#include "engine/GameObject.h"
#include "front/sdl/CanvasPlacement.h"
#include "front/sdl/HitTest.h"
#include "front/sdl/Letterbox.h"

// What the renderer shows of the player's pointer and keyboard.
struct PointerLook {
    const engine::Button* hovered = nullptr;
    const engine::Button* pressed = nullptr;  // held down, pointer still on it
    const engine::InputField* focused = nullptr;
};

// Turns the window's mouse, touch and keyboard events into the scene's clicks, scrolls and
// typing: a press and release on the same button clicks it, a drag or the wheel scrolls the
// scroll view under the pointer, a press on an input field edits it until Escape, Enter or a
// press elsewhere. Game code that throws is logged and the game goes on. The window owns one.
class SceneInput {
public:
    explicit SceneInput(engine::GameObject& root);

    // The window area the canvas is shown in, in the units of the events' coordinates.
    void SetView(const Letterbox& view) { view_ = view; }
    void Handle(const SDL_Event& event);
    // Lets go of the controls no longer shown after a frame (hidden or destroyed).
    void Forget(const std::vector<Placement>& placed);

    PointerLook look() const;
    engine::InputField* focused() const { return focused_; }

private:
    void Press(SDL_FPoint at);
    void Move(SDL_FPoint at, bool fromMouse);
    void Release(SDL_FPoint at);
    void Wheel(float steps);
    void KeyDown(const SDL_Keysym& key);
    void TypeText(const char* text);
    void Focus(engine::InputField* field);
    PointerHit HitAt(SDL_FPoint at) const;
    SDL_FPoint FromWindow(float x, float y) const { return view_.ToCanvas(x, y); }
    SDL_FPoint FromFinger(float x, float y) const { return view_.ToCanvas(x * view_.width(), y * view_.height()); }

    engine::GameObject& root_;
    Letterbox view_{540, 960};
    engine::Button* hovered_ = nullptr;
    engine::Button* pressed_ = nullptr;
    bool pressedInside_ = false;
    engine::InputField* focused_ = nullptr;
    engine::ScrollRect* dragScroll_ = nullptr;
    bool dragging_ = false;
    SDL_FPoint pressPoint_{0, 0};
    SDL_FPoint lastPoint_{0, 0};
    SDL_FPoint pointer_{-1, -1};  // where the mouse last was, for the wheel
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};
