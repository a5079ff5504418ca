#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "app/AppPaths.h"
#include "engine/Random.h"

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
    CLI11_PARSE(app, argc, argv);

    try {
        if (*seedOption) engine::Random::Seed(seed);
        ApplyAppPaths(paths, argv[0]);
        std::cout << "xiuxian: engine ready (headless)\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "xiuxian: " << error.what() << '\n';
        return 1;
    }
}
