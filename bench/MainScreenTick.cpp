#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "RunningGame.h"
#include "MapTableFolder.h"
#include "game/manager/PoolManager.h"

// One logic frame of the running game: the main screen, the main screen under a stream of
// floating messages, the character sheet, the map screen and a map battle each on the shipped map table and on one of
// 10,000 rows; and, apart from them, a frame on which the autosave falls due.
namespace {

constexpr float kFrame = 1.0f / 60;

// One frame of the main screen: idle income, the timer, the bars.
void BM_MainScreenTick(benchmark::State& state) {
    RunningGame game;
    for (auto _ : state) game.scene.Tick(kFrame);
}
BENCHMARK(BM_MainScreenTick);

// The same with a column of floating messages rising (a steady stream keeps about 16 alive).
void BM_MainScreenTickWithMessages(benchmark::State& state) {
    RunningGame game;
    int64_t frame = 0;
    for (auto _ : state) {
        if (++frame % 20 == 0) PoolManager::Instance()->OutMsg("金币+100");
        game.scene.Tick(kFrame);
    }
}
BENCHMARK(BM_MainScreenTickWithMessages);

// One frame of the character sheet open: its costs, holdings and muted buttons follow the gold the
// idle income credits every two seconds.
void BM_RoleScreenTick(benchmark::State& state) {
    RunningGame game;
    game.Do("tap DownPanel/role_Btn");
    for (auto _ : state) game.scene.Tick(kFrame);
}
BENCHMARK(BM_RoleScreenTick);

// One frame of the map screen open, no battle yet; the argument is the map table's length (0: as shipped).
void BM_MapScreenTick(benchmark::State& state) {
    const auto rows = static_cast<size_t>(state.range(0));
    std::unique_ptr<MapTableFolder> tables = rows ? std::make_unique<MapTableFolder>(rows) : nullptr;
    RunningGame game(tables ? tables->path() : std::filesystem::path(XIUXIAN_ASSETS_DIR));
    game.Do("tap DownPanel/map_Btn");
    for (auto _ : state) game.scene.Tick(kFrame);
}
BENCHMARK(BM_MapScreenTick)->ArgName("map_rows")->Arg(0)->Arg(10000);

// One frame of a battle on the first map; the argument is the map table's length (0: as shipped).
void BM_MapBattleTick(benchmark::State& state) {
    const auto rows = static_cast<size_t>(state.range(0));
    std::unique_ptr<MapTableFolder> tables = rows ? std::make_unique<MapTableFolder>(rows) : nullptr;
    RunningGame game(tables ? tables->path() : std::filesystem::path(XIUXIAN_ASSETS_DIR));
    game.StartMapBattle();
    for (auto _ : state) game.scene.Tick(kFrame);
}
BENCHMARK(BM_MapBattleTick)->ArgName("map_rows")->Arg(0)->Arg(10000);

// A main-screen frame on which the autosave falls due: the game saves every second and each frame
// is a second long, so every iteration writes the save file (a temporary file, two fsyncs, a rename).
void BM_MainScreenFrameWithAutosave(benchmark::State& state) {
    constexpr int64_t kEverySecond = 1;
    RunningGame game(XIUXIAN_ASSETS_DIR, kEverySecond);
    for (auto _ : state) game.scene.Tick(1.0f);
}
BENCHMARK(BM_MainScreenFrameWithAutosave)->Unit(benchmark::kMicrosecond);

}  // namespace
