#pragma once
#include <cstdint>
#include <vector>

#include "front/sdl/CanvasPlacement.h"
#include "front/sdl/SceneInput.h"

// A digest of everything a frame would show: the placed objects with their controls' visible
// state, the pointer's looks, the caret and the output size. The window draws a frame only when
// it differs from the last one drawn, so an unchanging screen costs next to nothing.
class FrameSignature {
public:
    static uint64_t Of(const std::vector<Placement>& placed, const PointerLook& look, bool caretShown, int width,
                       int height);
};
