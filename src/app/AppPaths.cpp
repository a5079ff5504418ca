/*
 * Picks the data and assets folders, each from its option first and then from fallbacks, and
 * stores them in the engine before loading the settings that depend on them.
 */
#include "app/AppPaths.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Settings.h"

namespace fs = std::filesystem;

namespace {

fs::path DataFolder(const AppPaths& paths) {
    if (!paths.dataDir.empty()) return paths.dataDir;
    // A variable set to the empty string counts as unset; otherwise the result would be a path
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "xiuxian";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/xiuxian";
    throw std::runtime_error("no data folder: set --data-dir, XDG_DATA_HOME or HOME");
}

fs::path AssetsFolder(const AppPaths& paths, const fs::path& executable) {
    if (!paths.assetsDir.empty()) return paths.assetsDir;
    if (fs::is_directory(XIUXIAN_ASSETS_DIR)) return XIUXIAN_ASSETS_DIR;
    return fs::absolute(executable).parent_path() / "assets";
}

}  // namespace

void ApplyAppPaths(const AppPaths& paths, const fs::path& executable) {
    const fs::path data = DataFolder(paths);
    engine::Application::SetPersistentDataPath(data);
    engine::Application::SetAssetsPath(AssetsFolder(paths, executable));
    engine::Debug::SetLogFile(data / "xiuxian.log");
    // Load is given assetsPath(), so the assets folder has to be set before this call.
    engine::Settings::Load(engine::Application::assetsPath() / "settings.json", data / "settings.json",
                           paths.settingsFile);
}
