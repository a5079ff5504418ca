#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Rect.h"

// Where one shown object lies on the canvas, and the part of the canvas it may show in (its
// scroll views' viewports; the whole canvas otherwise).
struct Placement {
    engine::GameObject* object = nullptr;
    engine::Rect box;
    engine::Rect clip;
    bool inert = false;  // part of a hidden object kept in sight under another: seen, never reached
};

// Places an arranged scene for drawing: lists the objects active in the hierarchy in drawing order
// (parents first, later siblings on top) with their canvas rectangles and clips. The rows of a
// stack inside a scroll view that lie outside the view are left out with all they hold, so a long
// list costs only the rows in view. A hidden object an object's Backdrop keeps in sight is placed,
// inert, just before that object, at its corner. The window and browser front ends, their input and the tests
// use it.
class CanvasPlacement {
public:
    // The canvas the scene is laid out on, in canvas units.
    static constexpr float kCanvasWidth = 1080;
    static constexpr float kCanvasHeight = 1920;

    static std::vector<Placement> Place(engine::GameObject& root);

    static engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b);
};
