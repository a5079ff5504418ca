#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "front/headless/simulate/ProgressLog.h"

// One simulated game to draw, with the title its legend shows.
struct PlotSeries {
    std::string title;
    const ProgressLog* log;
};

// The progress plot's entry point, as the executable finds it in the module it loads only to
// draw a simulation's plot: the game itself never loads the plotting library. The module defines
// one of these under kSymbol; PlotModuleLoader finds it.
struct PlotModule {
    static constexpr const char* kFileName = "libxiuxian_plot.so";
    static constexpr const char* kSymbol = "xiuxian_plot_module";

    // Draws the series into a PNG or an SVG file, by the file's extension; throws
    // std::runtime_error naming the file when it cannot.
    void (*draw)(const std::vector<PlotSeries>& series, const std::filesystem::path& file);
};
