#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "scene/GameBoot.h"

// The whole game booted headless through BootGame, as every front end boots it: a fresh data
// folder of its own and the date server at a closed local port, so no test reaches the network.
// Whole-game tests derive from it and start the game again with Restart; it links only into tests
// that link the scene layer.
class BootedGame : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() / ("xiuxian-" + std::string(test->test_suite_name()) + "-" +
                                                            test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::Application::SetPersistentDataPath(dataDir);
        engine::Settings::Set("date_server_url", "http://127.0.0.1:9/");
        Boot();
    }

    void TearDown() override {
        CloseScene();
        std::filesystem::remove_all(dataDir);
    }

    // Starts the game again in the same data folder, as a later run would: from its save file and
    // on whatever tables the assets path now holds.
    void Restart() {
        CloseScene();
        Boot();
    }

    // A new scene with the game booted in it; a fixture that sets the game up further after each
    // boot does it here.
    virtual void Boot() {
        scene = std::make_unique<engine::Scene>();
        BootGame(*scene);
    }

    std::filesystem::path SavePath() const { return dataDir / "one.txt"; }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Scene> scene;

private:
    void CloseScene() {
        engine::Application::SetScene(nullptr);
        scene.reset();
    }
};
