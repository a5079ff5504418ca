// Fuzz target for scenario scripts: any lines, run against one game booted once, pass or fail
// with a short report, never a crash, a hang or a stack overflow; the report quotes a line only
// as a short excerpt. Every command and expectation is read but wait and frame, left out to keep
// each input quick.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "front/headless/Driver.h"
#include "front/headless/ScenarioRunner.h"
#include "scene/GameBoot.h"

namespace {

// The game the inputs play on: booted once in a data folder of its own, past the start screen.
engine::Scene& Game() {
    static engine::Scene* scene = [] {
        engine::Debug::SetConsoleLevel(3);
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("xiuxian-scenario-fuzz-" + std::to_string(::getpid()));
        engine::Application::SetPersistentDataPath(data);
        engine::Application::SetAssetsPath(XIUXIAN_ASSETS_DIR);
        engine::Settings::Set("date_server_url", "http://127.0.0.1:9/");
        engine::Settings::Set("autosave_seconds", 0);
        auto* booted = new engine::Scene();
        BootGame(*booted);
        return booted;
    }();
    return *scene;
}

// The script without its wait and frame lines: a day of game time is a legal wait, and a few of
// them would take each input minutes; their words are read as every other command's are.
std::string WithoutWaits(std::string_view text) {
    std::string kept;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(" \t");
        const std::string_view word =
            start == std::string::npos ? std::string_view() : std::string_view(line).substr(start);
        if (word.starts_with("wait") || word.starts_with("frame")) continue;
        kept += line + "\n";
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Driver driver(Game());
    std::istringstream script(WithoutWaits(std::string_view(reinterpret_cast<const char*>(data), size)));
    std::ostringstream report;
    ScenarioRunner(driver).Run(script, report);
    // Two excerpts of a line and of its failure, and the line number around them.
    if (report.str().size() > 4096) std::abort();
    return 0;
}
