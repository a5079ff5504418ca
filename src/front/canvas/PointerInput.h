#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/canvas/FlickSpeed.h"
#include "front/canvas/HitTest.h"

// A point on the 1080 x 1920 canvas.
struct CanvasPoint {
    float x = 0;
    float y = 0;
};

// What the renderer shows of the player's pointer and keyboard.
struct PointerLook {
    const engine::Button* hovered = nullptr;
    const engine::Button* pressed = nullptr;  // held down, pointer still on it
    const engine::InputField* focused = nullptr;
};

// The player's pointer and keyboard on the canvas, whatever device they come from: a press and
// release on the same button clicks it, a drag or the wheel scrolls the scroll view under the
// pointer, a drag let go still moving (a flick) leaves the list coasting, a press on an input
// field edits it until it is let go or a press lands elsewhere. Game code that throws is logged
// and the game goes on. The window's and the browser page's input turn their events into these
// calls.
class PointerInput {
public:
    // Told when editing moves to another field, or to none: the front end shows or hides its
    // text entry (a phone's keyboard) accordingly.
    using FocusListener = std::function<void(engine::InputField*)>;

    explicit PointerInput(engine::GameObject& root);

    void SetFocusListener(FocusListener listener) { focusListener_ = std::move(listener); }

    void Press(CanvasPoint at);
    // `fromMouse`: a mouse, which hovers; a finger only drags.
    void Move(CanvasPoint at, bool fromMouse);
    void Release(CanvasPoint at);
    // Wheel notches at the mouse's last point, positive away from the player.
    void Wheel(float steps);
    // Editing the focused field, if there is one.
    void Type(std::string_view text);
    void Backspace();
    void StopEditing() { Focus(nullptr); }
    // Lets go of the controls no longer shown after a frame (hidden or destroyed).
    void Forget(const std::vector<Placement>& placed);

    PointerLook look() const;
    engine::InputField* focused() const { return focused_; }

private:
    void Focus(engine::InputField* field);
    PointerHit HitAt(CanvasPoint at) const;

    engine::GameObject& root_;
    FocusListener focusListener_;
    engine::Button* hovered_ = nullptr;
    engine::Button* pressed_ = nullptr;
    bool pressedInside_ = false;
    engine::InputField* focused_ = nullptr;
    engine::ScrollRect* dragScroll_ = nullptr;
    bool dragging_ = false;
    FlickSpeed flick_;
    CanvasPoint pressPoint_;
    CanvasPoint lastPoint_;
    CanvasPoint pointer_{-1, -1};  // where the mouse last was, for the wheel
};
