#pragma once
#include <filesystem>
#include <optional>
#include <string>

// The folders and settings a run of the game uses, from the command line and the environment.
// main fills it; ApplyAppPaths hands it to the engine before anything loads.
struct AppPaths {
    std::string dataDir;       // --data-dir
    std::string assetsDir;     // --assets
    std::string settingsFile;  // --settings
};

// Data folder: --data-dir, else $XDG_DATA_HOME/xiuxian, else ~/.local/share/xiuxian (made if
// missing). Assets: --assets, else the source tree's assets/, else assets/ beside the binary.
// Then the settings layers and the log file in the data folder.
void ApplyAppPaths(const AppPaths& paths, const std::filesystem::path& executable);
