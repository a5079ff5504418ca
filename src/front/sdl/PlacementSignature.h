#pragma once
#include <cstdint>

#include "front/sdl/CanvasPlacement.h"
#include "front/sdl/SceneInput.h"

// A digest of everything one placed object shows: its object, rectangle and clip, its controls'
// visible state, and the pointer's looks and the caret where they fall on it. The scene renderer
// redraws an object only where its digest differs from the frame before.
class PlacementSignature {
public:
    static uint64_t Of(const Placement& placement, const PointerLook& look, bool caretShown);
};
