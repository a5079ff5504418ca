#include <benchmark/benchmark.h>

#include <SDL.h>

#include <stdexcept>
#include <vector>

#include "RunningGame.h"
#include "engine/Layout.h"
#include "front/sdl/CanvasPlacement.h"
#include "front/sdl/FontLocator.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/SceneRenderer.h"
#include "front/sdl/SdlHandles.h"

// Redraws by SDL's software renderer into a memory surface of the window's pixel format: the main
// screen whole, at the window's size (540 x 960) and at the screenshot's (the whole 1080 x 1920
// canvas); a map battle whole; and a map battle frame after frame, redrawing only what changed, as
// the window does. The labels stay cached from one redraw to the next, as in the window.
namespace {

constexpr float kFrame = 1.0f / 60;

// A software renderer drawing into a surface `width` pixels wide, of the canvas's shape.
class Output {
public:
    explicit Output(int width)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, width * 16 / 9, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_.get()) : nullptr) {
        if (!renderer_) throw std::runtime_error(SDL_GetError());
    }
    SDL_Renderer& renderer() { return *renderer_; }

private:
    SurfaceHandle surface_;
    RendererHandle renderer_;
};

std::vector<Placement> PlaceArranged(engine::Scene& scene) {
    engine::Layout::Arrange(scene.root());
    return CanvasPlacement::Place(scene.root());
}

// The same frame drawn whole again and again; the argument is the output's width.
void RedrawWhole(benchmark::State& state, RunningGame& game) {
    Output output(static_cast<int>(state.range(0)));
    FontSet fonts(FontLocator::Find({}));
    SceneRenderer drawer(output.renderer(), fonts);
    const std::vector<Placement> placed = PlaceArranged(game.scene);
    for (auto _ : state) drawer.Draw(placed, {}, false);
}

void BM_SoftwareRedraw(benchmark::State& state) {
    RunningGame game;
    RedrawWhole(state, game);
}
BENCHMARK(BM_SoftwareRedraw)->ArgName("width")->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond);

void BM_SoftwareRedrawBattle(benchmark::State& state) {
    RunningGame game;
    game.StartMapBattle();
    RedrawWhole(state, game);
}
BENCHMARK(BM_SoftwareRedrawBattle)->ArgName("width")->Arg(540)->Unit(benchmark::kMillisecond);

// One battle frame ticked (not timed), then drawn where it changed, at 540 x 960.
void BM_SoftwareRedrawBattleChanges(benchmark::State& state) {
    RunningGame game;
    game.StartMapBattle();
    Output output(540);
    FontSet fonts(FontLocator::Find({}));
    SceneRenderer drawer(output.renderer(), fonts);
    drawer.DrawChanges(PlaceArranged(game.scene), {}, false);
    for (auto _ : state) {
        state.PauseTiming();
        game.scene.Tick(kFrame);
        const std::vector<Placement> placed = PlaceArranged(game.scene);
        state.ResumeTiming();
        benchmark::DoNotOptimize(drawer.DrawChanges(placed, {}, false).size());
    }
}
BENCHMARK(BM_SoftwareRedrawBattleChanges)->Unit(benchmark::kMillisecond);

}  // namespace
