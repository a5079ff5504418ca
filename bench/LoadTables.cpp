#include <benchmark/benchmark.h>

#include "engine/Application.h"
#include "game/manager/JsonManager.h"

// Loading the eighteen shipped game tables from disk, as the first access at start-up does:
// read each resource, parse it and fill the records through their field lists.
namespace {

void BM_LoadAllTables(benchmark::State& state) {
    engine::Application::SetAssetsPath(XIUXIAN_ASSETS_DIR);
    for (auto _ : state) {
        JsonManager::Reset();
        benchmark::DoNotOptimize(&JsonManager::Instance());
    }
    JsonManager::Reset();
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMicrosecond);

}  // namespace
