#pragma once
#include <cstdint>

#include "front/canvas/CanvasPlacement.h"
#include "front/canvas/PointerInput.h"

// A digest of everything one placed object shows: its object, rectangle and clip, its controls'
// visible state, and the pointer's looks and the caret where they fall on it. The window's scene
// renderer redraws an object only where its digest differs from the frame before; the browser's
// canvas drawer draws a frame only when a digest changed.
class PlacementSignature {
public:
    static uint64_t Of(const Placement& placement, const PointerLook& look, bool caretShown);
};
