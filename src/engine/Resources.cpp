/*
 * Tries the name under the assets folder with each extension in turn and returns the first file
 * that opens, byte for byte; .json therefore wins over .txt.
 */
#include "engine/Resources.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Application.h"

namespace engine {

std::string Resources::LoadText(std::string_view name) {
    const std::filesystem::path base = Application::assetsPath() / std::string(name);
    for (const char* extension : {".json", ".txt", ""}) {
        std::filesystem::path candidate = base;
        // Joined on without a separator, so "Map" becomes "Map.json".
        candidate += extension;
        std::ifstream in(candidate, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    throw std::runtime_error("resource " + std::string(name) + " not found under " +
                             Application::assetsPath().string());
}

}  // namespace engine
