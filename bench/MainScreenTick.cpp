#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "game/manager/PoolManager.h"
#include "scene/GameBoot.h"

namespace {

// A game booted in a scratch data folder, past its start screen, the date server a closed port.
class RunningGame {
public:
    RunningGame() : dataDir_(std::filesystem::temp_directory_path() / ("xiuxian-bench-" + std::to_string(::getpid()))) {
        engine::Debug::SetConsoleLevel(1);
        engine::Application::SetPersistentDataPath(dataDir_);
        engine::Settings::Set("date_server_url", "http://127.0.0.1:9/");
        BootGame(scene);
        scene.root().Find("start_Btn")->GetComponent<engine::Button>()->Click();
    }
    ~RunningGame() {
        engine::Application::SetScene(nullptr);
        std::filesystem::remove_all(dataDir_);
    }
    engine::Scene scene;

private:
    std::filesystem::path dataDir_;
};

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

}  // namespace
