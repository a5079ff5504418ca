#include <benchmark/benchmark.h>

#include <SDL.h>

#include <stdexcept>

#include "RunningGame.h"
#include "engine/Layout.h"
#include "front/sdl/CanvasPlacement.h"
#include "front/sdl/FontLocator.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/SceneRenderer.h"
#include "front/sdl/SdlHandles.h"

// One full redraw of the main screen by SDL's software renderer into a memory surface, at the
// window's size (540 x 960) and at the screenshot's (the whole 1080 x 1920 canvas). The labels
// stay cached from one redraw to the next, as in the window.
namespace {

void BM_SoftwareRedraw(benchmark::State& state) {
    RunningGame game;
    const int width = static_cast<int>(state.range(0));
    const int height = width * 16 / 9;
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    RendererHandle renderer(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
    if (!renderer) throw std::runtime_error(SDL_GetError());
    FontSet fonts(FontLocator::Find({}));
    SceneRenderer drawer(*renderer, fonts);
    engine::Layout::Arrange(game.scene.root());
    const std::vector<Placement> placed = CanvasPlacement::Place(game.scene.root());
    for (auto _ : state) drawer.Draw(placed, {}, false);
}
BENCHMARK(BM_SoftwareRedraw)->ArgName("width")->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

}  // namespace
