#pragma once
#include <filesystem>
#include <vector>

#include "front/plot/PlotModule.h"

// Draws simulated games over log game time with PLplot: level, realm, attack, and gold and
// diamonds held, a panel each, a line per game. The plot module's draw entry point.
class ProgressPlot {
public:
    static void Draw(const std::vector<PlotSeries>& series, const std::filesystem::path& file);
};
