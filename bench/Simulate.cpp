#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/Application.h"
#include "front/headless/simulate/Simulation.h"

// A simulated game played at full speed, as `xiuxian simulate` plays it: ten days of game time
// with daily restarts, each policy. The counter game_hours_per_wall_minute is the figure the
// pacing check's cost follows (on one core).
namespace {

void BM_SimulateTenDays(benchmark::State& state, const char* policy) {
    engine::Application::SetAssetsPath(XIUXIAN_ASSETS_DIR);
    Simulation::Options options;
    options.policy = policy;
    options.days = true;
    options.hours = 240;
    double wallSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Simulation::Run(options));
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["game_hours_per_wall_minute"] =
        benchmark::Counter(options.hours * static_cast<double>(state.iterations()) / (wallSeconds / 60));
}
BENCHMARK_CAPTURE(BM_SimulateTenDays, spend, "spend")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_SimulateTenDays, idle, "idle")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
