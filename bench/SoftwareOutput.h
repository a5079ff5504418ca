#pragma once
#include <SDL.h>

#include <stdexcept>

#include "front/sdl/SdlHandles.h"

// SDL's software renderer drawing into a memory surface `width` pixels wide, of the canvas's shape,
// in the window's pixel format. The drawing benchmarks draw the game into it.
class SoftwareOutput {
public:
    explicit SoftwareOutput(int width)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, width * 16 / 9, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {
        if (!renderer_) throw std::runtime_error(SDL_GetError());
    }
    SDL_Renderer& renderer() { return *renderer_; }

private:
    SurfaceHandle surface_;
    RendererHandle renderer_;
};
