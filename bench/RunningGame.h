#pragma once
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "front/headless/Driver.h"
#include "game/manager/JsonManager.h"
#include "scene/GameBoot.h"

// A game booted in a scratch data folder, past its start screen, the date server a closed port,
// played through the headless driver. The frame benchmarks run it, on the shipped tables or others,
// with the autosave off so that a frame is the frame alone; the autosave's own benchmark turns it on.
class RunningGame {
public:
    explicit RunningGame(const std::filesystem::path& assets = XIUXIAN_ASSETS_DIR, int64_t autosaveSeconds = 0)
        : dataDir_(std::filesystem::temp_directory_path() / ("xiuxian-bench-" + std::to_string(::getpid()))) {
        engine::Debug::SetConsoleLevel(1);
        engine::Application::SetAssetsPath(assets);
        engine::Application::SetPersistentDataPath(dataDir_);
        engine::Settings::Set("date_server_url", "http://127.0.0.1:9/");
        engine::Settings::Set("autosave_seconds", autosaveSeconds);
        JsonManager::Reset();
        BootGame(scene);
        Do("tap StartPanel/start_Btn");
    }
    ~RunningGame() {
        engine::Application::SetScene(nullptr);
        JsonManager::Reset();
        engine::Application::SetAssetsPath(XIUXIAN_ASSETS_DIR);
        std::filesystem::remove_all(dataDir_);
    }
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // One driver command; a refused one stops the benchmark.
    void Do(const std::string& command) {
        const Driver::Reply reply = driver_.Execute(command);
        if (!reply.ok()) throw std::runtime_error(command + ": " + reply.error());
    }

    // Opens the map screen and fights on the first map of the human realm.
    void StartMapBattle() {
        Do("tap DownPanel/map_Btn");
        Do("tap MapPanel/content1/MapPrefab/t_Btn");
    }

    engine::Scene scene;

private:
    std::filesystem::path dataDir_;
    Driver driver_{scene};
};
