#include <benchmark/benchmark.h>

#include "MapTableFolder.h"
#include "engine/Application.h"
#include "game/manager/JsonManager.h"
#include "game/tool/TablesCheck.h"

// Loading the eighteen shipped game tables from disk, as the first access at start-up does:
// read each resource, parse it and fill the records through their field lists; and the check
// of everything the game relies on that every start runs on them after.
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

// The argument is the map table's length (0: as shipped).
void BM_CheckLoadedTables(benchmark::State& state) {
    const auto rows = static_cast<size_t>(state.range(0));
    std::unique_ptr<MapTableFolder> stretched = rows ? std::make_unique<MapTableFolder>(rows) : nullptr;
    engine::Application::SetAssetsPath(stretched ? stretched->path() : std::filesystem::path(XIUXIAN_ASSETS_DIR));
    JsonManager::Reset();
    const JsonManager& tables = JsonManager::Instance();
    for (auto _ : state) benchmark::DoNotOptimize(TablesCheck::Run(tables));
    JsonManager::Reset();
}
BENCHMARK(BM_CheckLoadedTables)->ArgName("map_rows")->Arg(0)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
