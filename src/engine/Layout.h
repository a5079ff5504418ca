#pragma once
#include "engine/GameObject.h"
#include "engine/Rect.h"

namespace engine {

// The layout pass: stacks every active VerticalLayout (inner ones first) and keeps every scroll
// view within its content, in what shows and in a hidden object a Backdrop keeps in sight. The
// scene runs it at the end of each frame; the driver and the screenshot run it before they read
// positions, so every front end and test sees the same ones.
class Layout {
public:
    static void Arrange(GameObject& root);

    // The object's rectangle on the canvas: its own position plus its ancestors', less the scroll
    // of every scroll view whose content it lies in.
    static Rect CanvasRect(const GameObject& object);
};

}  // namespace engine
