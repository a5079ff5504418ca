#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <vector>

#include "RunningGame.h"
#include "SoftwareOutput.h"
#include "engine/Layout.h"
#include "front/canvas/CanvasPlacement.h"
#include "front/sdl/FontLocator.h"
#include "front/sdl/FontSet.h"
#include "front/sdl/SceneRenderer.h"

// Redraws by SDL's software renderer into a memory surface of the window's pixel format: the main
// screen whole, at the window's size (540 x 960) and at the screenshot's (the whole 1080 x 1920
// canvas); a map battle whole; and a map battle frame after frame, redrawing only what changed, as
// the window does. The labels stay cached from one redraw to the next, as in the window. One
// opaque fill of the whole output is the floor they compare with.
namespace {

constexpr float kFrame = 1.0f / 60;

std::vector<Placement> PlaceArranged(engine::Scene& scene) {
    engine::Layout::Arrange(scene.root());
    return CanvasPlacement::Place(scene.root());
}

// The floor: one opaque fill of the whole output, the least a redraw of all of it writes.
void BM_SoftwareFillFloor(benchmark::State& state) {
    SoftwareOutput output(static_cast<int>(state.range(0)));
    SDL_SetRenderDrawColor(&output.renderer(), 20, 20, 26, 255);
    for (auto _ : state) SDL_RenderFillRect(&output.renderer(), nullptr);
}
BENCHMARK(BM_SoftwareFillFloor)->ArgName("width")->Arg(540)->Unit(benchmark::kMillisecond);

// The same frame drawn whole again and again; the argument is the output's width.
void RedrawWhole(benchmark::State& state, RunningGame& game) {
    SoftwareOutput output(static_cast<int>(state.range(0)));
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
    SoftwareOutput output(540);
    FontSet fonts(FontLocator::Find({}));
    SceneRenderer drawer(output.renderer(), fonts);
    drawer.DrawChanges(PlaceArranged(game.scene), {}, false);
    double framesDrawn = 0, pixelsDrawn = 0, drawingSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.scene.Tick(kFrame);
        const std::vector<Placement> placed = PlaceArranged(game.scene);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const std::vector<SDL_Rect>& drawn = drawer.DrawChanges(placed, {}, false);
        if (drawn.empty()) continue;
        drawingSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++framesDrawn;
        for (const SDL_Rect& area : drawn) pixelsDrawn += static_cast<double>(area.w) * area.h;
    }
    // The share of frames that drew anything; of the output's pixels and the milliseconds such a frame drew.
    state.counters["frames_drawn"] = framesDrawn / static_cast<double>(state.iterations());
    state.counters["pixels_drawn"] = framesDrawn > 0 ? pixelsDrawn / framesDrawn / (540.0 * 960) : 0;
    state.counters["ms_drawn"] = framesDrawn > 0 ? drawingSeconds * 1000 / framesDrawn : 0;
}
BENCHMARK(BM_SoftwareRedrawBattleChanges)->Unit(benchmark::kMillisecond);

}  // namespace
