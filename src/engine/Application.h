#pragma once
#include <filesystem>
#include <string>

namespace engine {

class Scene;

// Where the game keeps its data and finds its assets, which platform it runs on, and the
// application pause events. The app sets the paths at start; front ends report pauses.
class Application {
public:
    // The persistent data folder; made if missing when set.
    static const std::filesystem::path& persistentDataPath();
    static void SetPersistentDataPath(const std::filesystem::path& path);

    // The assets folder that text resources are loaded from.
    static const std::filesystem::path& assetsPath();
    static void SetAssetsPath(const std::filesystem::path& path);

    static std::string platform();

    // The scene that hears pause and resume.
    static void SetScene(Scene* scene);
    static Scene* scene();
    // Going to the background (true) or coming back (false).
    static void Pause(bool paused);
};

}  // namespace engine
