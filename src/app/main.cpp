#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/Application.h"
#include "engine/Random.h"

int main(int argc, char** argv) {
    CLI::App app{"xiuxian: an idle cultivation game"};
    app.set_version_flag("--version", std::string("xiuxian ") + XIUXIAN_VERSION);
    std::string dataDir, assetsDir, settingsFile;
    uint64_t seed = 0;
    app.add_option("--data-dir", dataDir, "folder for the save file, settings and log");
    app.add_option("--assets", assetsDir, "folder holding the game's assets");
    app.add_option("--settings", settingsFile, "settings file overriding the others");
    auto* seedOption = app.add_option("--seed", seed, "seed of the random generator");
    CLI11_PARSE(app, argc, argv);
    if (*seedOption) engine::Random::Seed(seed);
    std::cout << "xiuxian: engine ready (headless)\n";
    return 0;
}
