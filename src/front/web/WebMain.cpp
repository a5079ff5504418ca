#include <emscripten.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Application.h"
#include "engine/AtomicFile.h"
#include "engine/Debug.h"
#include "engine/FolderSync.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "front/headless/ScenarioRunner.h"
#include "front/web/WebGame.h"
#include "game/config/SaveFile.h"
#include "game/config/SaveFileError.h"
#include "game/config/UserConfig.h"

// The page's way into the game (its modules call these): start, animation frames, the player's
// pointer and keys, the tab's visibility, the save file's export and import, and the driver's
// commands and scenarios for the browser tests. The data folder /data is the page's IndexedDB,
// loaded before start; the assets /assets come with the page.
namespace {

std::unique_ptr<WebGame> game;
std::string reply;         // what the last call that returns text handed back
bool saveRefused = false;  // the last start stopped at the save file, not at the tables or else

const char* Hand(std::string text) {
    reply = std::move(text);
    return reply.c_str();
}

void ApplyPagePaths() {
    engine::Application::SetPersistentDataPath("/data");
    engine::Application::SetAssetsPath("/assets");
    engine::Debug::SetLogFile("/data/xiuxian.log");
    engine::Settings::Load("/assets/settings.json", "/data/settings.json", "/page/settings.json");
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

extern "C" {

// Starts the game; empty when it started, else the reason it could not (a save it cannot use).
// `seed` < 0 leaves the generator unseeded.
EMSCRIPTEN_KEEPALIVE const char* xiuxian_start(double seed, int driven) {
    saveRefused = false;
    try {
        if (seed >= 0) engine::Random::Seed(static_cast<uint64_t>(seed));
        ApplyPagePaths();
        game = std::make_unique<WebGame>(driven != 0);
        return Hand("");
    } catch (const SaveFileError& error) {
        game.reset();
        saveRefused = true;
        return Hand(error.what());
    } catch (const std::exception& error) {
        game.reset();
        return Hand(error.what());
    }
}

// Whether the last start that failed stopped at the save file (else at the tables, the settings).
EMSCRIPTEN_KEEPALIVE int xiuxian_start_save_refused() { return saveRefused ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int xiuxian_frame(double nowMs) { return game && game->Frame(nowMs) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void xiuxian_visible(int visible) {
    if (game) game->SetVisible(visible != 0);
}

// kind: 0 press, 1 move, 2 release; at a point in the canvas element's pixels.
EMSCRIPTEN_KEEPALIVE void xiuxian_pointer(int kind, float x, float y, int fromMouse) {
    if (!game || game->retired()) return;
    const CanvasPoint at = game->FromPixels(x, y);
    PointerInput& pointer = game->pointer();
    if (kind == 0) {
        // A press is the player's gesture that lets the page sound.
        game->audio().Gesture();
        pointer.Press(at);
    } else if (kind == 1) {
        pointer.Move(at, fromMouse != 0);
    } else {
        pointer.Release(at);
    }
}

EMSCRIPTEN_KEEPALIVE void xiuxian_wheel(float steps) {
    if (game && !game->retired()) game->pointer().Wheel(steps);
}

EMSCRIPTEN_KEEPALIVE void xiuxian_type(const char* text) {
    if (game && !game->retired()) game->pointer().Type(text);
}

// key: 0 Backspace, 1 editing ends (Enter, Escape, the entry losing focus).
EMSCRIPTEN_KEEPALIVE void xiuxian_key(int key) {
    if (!game || game->retired()) return;
    if (key == 0)
        game->pointer().Backspace();
    else
        game->pointer().StopEditing();
}

// One driver command; its reply as a line of JSON.
EMSCRIPTEN_KEEPALIVE const char* xiuxian_command(const char* line) {
    if (!game) return Hand(R"({"ok":false,"error":"the game has not started"})");
    return Hand(Driver::Dump(game->driver().Execute(line).json));
}

// A whole scenario; empty when every line went through, else the failure's report.
EMSCRIPTEN_KEEPALIVE const char* xiuxian_scenario(const char* script) {
    if (!game) return Hand("the game has not started");
    std::istringstream in(script);
    std::ostringstream report;
    const bool passed = ScenarioRunner(game->driver()).Run(in, report);
    return Hand(passed ? "" : report.str().empty() ? "the scenario failed" : report.str());
}

// The save file as it is now, the game saved first: its size, then its bytes from
// xiuxian_export_bytes. 0 when there is no save to give.
EMSCRIPTEN_KEEPALIVE int xiuxian_export_size() {
    if (game && !game->retired()) UserConfig::Instance().Save();
    reply = ReadFile(SaveFile::Path().string());
    return static_cast<int>(reply.size());
}

EMSCRIPTEN_KEEPALIVE const char* xiuxian_export_bytes() { return reply.data(); }

// Replaces the save with the bytes of a save file from outside: a file the game could not start
// from is refused (the reason is returned) and nothing changes. Taken, the save as it stood is
// kept as the newest backup, the running game stops saving and the page starts it anew.
EMSCRIPTEN_KEEPALIVE const char* xiuxian_import(const char* bytes, int size) {
    const std::string_view file(bytes, static_cast<size_t>(size));
    try {
        SaveFile::FromBytes(file, "one.txt");
        if (std::filesystem::exists(SaveFile::Path())) SaveFile::KeepBackup(SaveFile::Path());
        engine::AtomicFile::WriteAtomically(SaveFile::Path(), file);
        if (game) game->Retire();
        return Hand("");
    } catch (const SaveFileError& error) {
        return Hand(error.reason());
    } catch (const std::exception& error) {
        return Hand(error.what());
    }
}

// A new game in place of a save the game cannot start from: the file is set aside beside it.
EMSCRIPTEN_KEEPALIVE const char* xiuxian_set_aside() {
    try {
        const auto moved = SaveFile::SetAside(SaveFile::Path());
        engine::FolderSync::Flush(SaveFile::Path().parent_path());
        return Hand(moved ? moved->filename().string() : "");
    } catch (const std::exception& error) {
        return Hand(error.what());
    }
}

}  // extern "C"

int main() { return 0; }
