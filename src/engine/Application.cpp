/*
 * Keeps the folders and the current scene in one static object that the accessors read and the
 * setters overwrite. No lock guards it, so a setter must not run while another thread reads.
 */
#include "engine/Application.h"

#include "engine/Scene.h"

namespace engine {

namespace {
struct Paths {
    std::filesystem::path data = std::filesystem::temp_directory_path() / "xiuxian";
    std::filesystem::path assets = XIUXIAN_ASSETS_DIR;
    Scene* scene = nullptr;
};
Paths& State() {
    static Paths paths;
    return paths;
}
}  // namespace

const std::filesystem::path& Application::persistentDataPath() { return State().data; }

void Application::SetPersistentDataPath(const std::filesystem::path& path) {
    // Comes first so that a failure, which throws, leaves the earlier path in force.
    std::filesystem::create_directories(path);
    State().data = path;
}

const std::filesystem::path& Application::assetsPath() { return State().assets; }
void Application::SetAssetsPath(const std::filesystem::path& path) { State().assets = path; }

std::string Application::platform() { return "Linux"; }

void Application::SetScene(Scene* scene) { State().scene = scene; }
Scene* Application::scene() { return State().scene; }

void Application::Pause(bool paused) {
    // Without a scene the event is dropped, not kept for a later one.
    if (Scene* scene = State().scene) scene->Pause(paused);
}

}  // namespace engine
