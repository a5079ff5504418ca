#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Scene.h"

// Renders the scene as it stands, without a window, to a PNG of the whole 1080 x 1920 canvas
// (software renderer on a memory surface). Used by --screenshot and the driver's screenshot
// command. fontFile as --font (empty: the fontconfig match). Throws std::runtime_error on failure.
void SaveScreenshot(engine::Scene& scene, const std::filesystem::path& png, const std::string& fontFile = {});

// The layout check (LayoutCheck) on the scene as it stands, with the same fonts: one line per
// fault, none for a sound screen. Used by --check-layout.
std::vector<std::string> CheckLayout(engine::Scene& scene, const std::string& fontFile,
                                     const std::vector<std::string>& ignored);
