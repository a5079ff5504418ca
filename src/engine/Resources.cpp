#include "engine/Resources.h"

#include <array>
#include <fstream>
#include <stdexcept>

#include "engine/Application.h"

namespace engine {

std::string Resources::LoadText(std::string_view name) {
    const std::filesystem::path base = Application::assetsPath() / std::string(name);
    for (const char* extension : {".json", ".txt", ""}) {
        std::filesystem::path candidate = base;
        candidate += extension;
        // Read a large block at a time: the page's file system is slow a character at a time.
        std::ifstream in(candidate, std::ios::binary);
        if (!in) continue;
        std::string text;
        std::array<char, 1 << 14> block;
        while (in.read(block.data(), block.size()) || in.gcount() > 0)
            text.append(block.data(), static_cast<size_t>(in.gcount()));
        return text;
    }
    throw std::runtime_error("resource " + std::string(name) + " not found under " +
                             Application::assetsPath().string());
}

}  // namespace engine
