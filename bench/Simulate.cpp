#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/Application.h"
#include "front/headless/simulate/Simulation.h"

// A simulated game played at full speed, as `xiuxian simulate` plays it, with daily restarts: the
// spending player over the pacing check's month, the idle one over ten days. The counter
// game_hours_per_wall_minute is the figure the pacing check's cost follows (on one core).
namespace {

void BM_SimulateDays(benchmark::State& state, const char* policy, double days) {
    engine::Application::SetAssetsPath(XIUXIAN_ASSETS_DIR);
    Simulation::Options options;
    options.policy = policy;
    options.days = true;
    options.hours = 24 * days;
    double wallSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Simulation::Run(options));
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["game_hours_per_wall_minute"] =
        benchmark::Counter(options.hours * static_cast<double>(state.iterations()) / (wallSeconds / 60));
}
BENCHMARK_CAPTURE(BM_SimulateDays, spend_30_days, "spend", 30)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_SimulateDays, idle_10_days, "idle", 10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
