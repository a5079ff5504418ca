#include "front/sdl/Screenshot.h"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Layout.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/LayoutCheck.h"
#include "front/sdl/Letterbox.h"
#include "front/sdl/PngFile.h"
#include "front/sdl/SceneRenderer.h"
#include "front/sdl/SdlHandles.h"

namespace {

// The canvas drawn by the software renderer into a surface whose rows the PNG takes as they are.
SurfaceHandle RenderCanvas(engine::Scene& scene, FontSet& fonts, int width, int height) {
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(std::string("cannot make the screenshot surface: ") + SDL_GetError());
    RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) throw std::runtime_error(std::string("cannot make the screenshot renderer: ") + SDL_GetError());
    SceneRenderer drawer(*renderer, fonts, surface.get());
    engine::Layout::Arrange(scene.root());
    drawer.Draw(CanvasPlacement::Place(scene.root()), {}, false);
    if (SDL_RenderFlush(renderer.get()) != 0)
        throw std::runtime_error(std::string("cannot draw the screenshot: ") + SDL_GetError());
    return surface;
}

// The screenshots' font set: the first one finds and opens the face, the others of the process
// reuse it while they ask for the same font.
FontSet& FontsFor(const std::string& fontFile) {
    static std::string loadedFor;
    static std::unique_ptr<FontSet> fonts;
    if (!fonts || loadedFor != fontFile) {
        fonts.reset();
        fonts = std::make_unique<FontSet>(FontLocator::Find(fontFile));
        loadedFor = fontFile;
    }
    return *fonts;
}

}  // namespace

void SaveScreenshot(engine::Scene& scene, const std::filesystem::path& png, const std::string& fontFile) {
    FontSet& fonts = FontsFor(fontFile);
    const int width = static_cast<int>(Letterbox::kCanvasWidth);
    const int height = static_cast<int>(Letterbox::kCanvasHeight);
    const SurfaceHandle canvas = RenderCanvas(scene, fonts, width, height);
    PngFile::Write(png, width, height, static_cast<const uint8_t*>(canvas->pixels), static_cast<size_t>(canvas->pitch));
}

std::vector<std::string> CheckLayout(engine::Scene& scene, const std::string& fontFile,
                                     const std::vector<std::string>& ignored) {
    return LayoutCheck::Run(scene, FontsFor(fontFile), ignored);
}
