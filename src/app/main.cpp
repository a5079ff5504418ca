#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "app/AppPaths.h"
#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "front/headless/Driver.h"
#include "front/headless/ScenarioRunner.h"
#include "front/sdl/GameWindow.h"
#include "front/sdl/Screenshot.h"
#include "game/config/SaveFile.h"
#include "game/tool/TablesCheck.h"
#include "scene/GameBoot.h"

// The xiuxian executable: plays in a window, drives the game headless, runs scenarios, and
// offers the save-file and game-table tools. Each mode's work lives in its layer.
int main(int argc, char** argv) {
    CLI::App app{"xiuxian: an idle cultivation game"};
    app.set_version_flag("--version", std::string("xiuxian ") + XIUXIAN_VERSION);
    AppPaths paths;
    uint64_t seed = 0;
    app.add_option("--data-dir", paths.dataDir, "folder for the save file, settings and log");
    app.add_option("--assets", paths.assetsDir, "folder holding the game's assets");
    app.add_option("--settings", paths.settingsFile, "settings file overriding the others")->check(CLI::ExistingFile);
    auto* seedOption = app.add_option("--seed", seed, "seed of the random generator");
    bool headless = false;
    std::string script;
    app.add_flag("--headless", headless, "drive the game by commands on stdin, one JSON reply a line on stdout");
    app.add_option("--script", script, "run a scenario; exit 0 when every expectation holds")->check(CLI::ExistingFile);
    std::string font;
    std::string screenshot;
    app.add_option("--font", font, "font file for the game's text (default: a Chinese font found by fontconfig)")
        ->check(CLI::ExistingFile);
    app.add_option("--screenshot", screenshot, "render one frame headless to this PNG (after --script, if given)");
    auto* tables = app.add_subcommand("tables", "tools for the game tables")->require_subcommand(1);
    auto* tablesCheck = tables->add_subcommand("check", "check the game tables, print every fault, exit 1 on any");
    std::string tablesDir;
    tablesCheck->add_option("DIR", tablesDir, "folder of the tables (default: the assets' json folder)");
    bool newGame = false;
    app.add_flag("--new-game", newGame, "set the save file aside as one.txt.broken-<time> and start a new game");
    auto* save = app.add_subcommand("save", "convert a save file to plain JSON and back");
    save->require_subcommand(1);
    std::string saveFile;
    auto* decode = save->add_subcommand("decode", "print the plain JSON that a save file holds");
    decode->add_option("FILE", saveFile, "save file")->required()->check(CLI::ExistingFile);
    auto* encode = save->add_subcommand("encode", "print the bytes of a save file for a plain JSON profile");
    encode->add_option("FILE", saveFile, "plain JSON file")->required()->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    try {
        if (*decode) {
            std::cout << SaveFile::Decode(saveFile) << '\n';
            return 0;
        }
        if (*encode) {
            std::cout << SaveFile::Encode(saveFile);
            return 0;
        }
        if (*seedOption) engine::Random::Seed(seed);
        ApplyAppPaths(paths, argv[0]);
        if (newGame) SaveFile::SetAside(SaveFile::Path());
        if (*tablesCheck) {
            const std::filesystem::path folder =
                tablesDir.empty() ? engine::Application::assetsPath() / "json" : std::filesystem::path(tablesDir);
            const auto faults = TablesCheck::Run(folder);
            for (const auto& fault : faults) std::cout << fault.ToString() << '\n';
            std::cerr << "xiuxian: " << faults.size() << " fault(s) in the game tables at " << folder.string() << '\n';
            return faults.empty() ? 0 : 1;
        }
        if (headless || !script.empty() || !screenshot.empty()) {
            engine::Scene scene;
            BootGame(scene);
            Driver driver(scene);
            driver.SetScreenshotHook(
                [&font](engine::Scene& shown, const std::string& png) { SaveScreenshot(shown, png, font); });
            if (headless) {
                driver.Serve(std::cin, std::cout);
                return 0;
            }
            const bool passed = script.empty() || ScenarioRunner(driver).RunFile(script, std::cerr);
            if (!screenshot.empty()) SaveScreenshot(scene, screenshot, font);
            return passed ? 0 : 1;
        }
        engine::Scene scene;
        try {
            BootGame(scene);
        } catch (const std::exception& error) {
            std::cerr << "xiuxian: " << error.what() << '\n';
            GameWindow::ShowError("修仙 xiuxian", error.what());
            return 1;
        }
        WindowOptions window;
        window.fontFile = font;
        return RunWindow(scene, window);
    } catch (const std::exception& error) {
        std::cerr << "xiuxian: " << error.what() << '\n';
        return 1;
    }
}
