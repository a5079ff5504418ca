#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "front/sdl/WindowBoot.h"
#include "front/sdl/WindowOptions.h"

// The window front end's entry points, as the executable finds them in the module it loads only
// to open a window or take a screenshot: the modes without a window never load SDL. The module
// defines one of these under kSymbol; WindowModuleLoader finds it.
struct WindowModule {
    static constexpr const char* kFileName = "libxiuxian_window.so";
    static constexpr const char* kSymbol = "xiuxian_window_module";

    int (*runWindow)(engine::Scene& scene, const WindowOptions& options, const WindowBoot& boot);
    void (*showError)(const std::string& title, const std::string& message);
    void (*saveScreenshot)(engine::Scene& scene, const std::filesystem::path& png, const std::string& fontFile);
    std::vector<std::string> (*checkLayout)(engine::Scene& scene, const std::string& fontFile,
                                            const std::vector<std::string>& ignored);
};
