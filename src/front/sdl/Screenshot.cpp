#include "front/sdl/Screenshot.h"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Layout.h"
#include "front/sdl/CanvasPlacement.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/Letterbox.h"
#include "front/sdl/PngFile.h"
#include "front/sdl/SceneRenderer.h"
#include "front/sdl/SdlHandles.h"

namespace {

std::vector<uint8_t> RenderPixels(engine::Scene& scene, FontSet& fonts, int width, int height) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(std::string("cannot make the screenshot surface: ") + SDL_GetError());
    RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) throw std::runtime_error(std::string("cannot make the screenshot renderer: ") + SDL_GetError());
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    {
        SceneRenderer drawer(*renderer, fonts);
        engine::Layout::Arrange(scene.root());
        drawer.Draw(CanvasPlacement::Place(scene.root()), {}, false);
        if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0)
            throw std::runtime_error(std::string("cannot read the screenshot: ") + SDL_GetError());
    }
    return pixels;
}

}  // namespace

void SaveScreenshot(engine::Scene& scene, const std::filesystem::path& png, const std::string& fontFile) {
    FontSet fonts(FontLocator::Find(fontFile));
    const int width = static_cast<int>(Letterbox::kCanvasWidth);
    const int height = static_cast<int>(Letterbox::kCanvasHeight);
    PngFile::Write(png, width, height, RenderPixels(scene, fonts, width, height));
}
