#pragma once
#include <vector>

#include "engine/Button.h"
#include "engine/InputField.h"
#include "engine/ScrollRect.h"
#include "front/canvas/CanvasPlacement.h"

// What a pointer at a canvas point reaches: the control of the topmost object there that stops
// pointers (one with an Image, Button, InputField or ScrollRect), found on that object or its
// nearest ancestor that has one. A button that is not interactable takes the pointer and does
// nothing; what is only kept in sight under another object (an inert placement) never takes it. Used by the window's input; the tests check it on hand-built scenes.
struct PointerHit {
    engine::Button* button = nullptr;
    engine::InputField* field = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
};

class HitTest {
public:
    static PointerHit At(const std::vector<Placement>& placed, float x, float y);
};
