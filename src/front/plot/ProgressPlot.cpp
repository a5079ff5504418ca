/*
 * Draws simulated games as five panels stacked on one page over a shared logarithmic time axis,
 * through PLplot's global state. Draw sets up the device and the page, then calls DrawPanel for
 * each entry of PANELS, which scales the panel to its own highest value and adds one line per
 * game. Device, file, size and colours are set before plinit, and plend completes the file before
 * its existence is checked.
 */
#include "front/plot/ProgressPlot.h"

#include <plplot.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// The earliest game time the time axis shows, in hours (a minute).
constexpr double FIRST_HOURS = 1.0 / 60;
constexpr int INK = 1;         // colour index of axes and labels
constexpr int FIRST_LINE = 2;  // colour index of the first game's line
constexpr int LINE_COLOURS[][3] = {{31, 119, 180}, {214, 39, 40}, {44, 160, 44},   {148, 103, 189},
                                   {255, 127, 14}, {140, 86, 75}, {227, 119, 194}, {127, 127, 127}};

struct Panel {
    const char* label;
    bool logarithmic;
    std::function<double(const ProgressLog::Sample&)> value;
};

const Panel PANELS[] = {
    {"level", false, [](const ProgressLog::Sample& s) { return double(s.level); }},
    {"realm", false, [](const ProgressLog::Sample& s) { return double(s.realm); }},
    {"attack", true, [](const ProgressLog::Sample& s) { return double(s.attack); }},
    {"gold held", true, [](const ProgressLog::Sample& s) { return double(s.gold); }},
    {"diamonds held", true, [](const ProgressLog::Sample& s) { return double(s.diamond); }},
};

// PLplot's logarithmic axes expect the caller to pass logarithms, so log10 is taken here. Values
// below 1 count as 1: 0 gold plots at 0, 1000 at 3.
double Plotted(const Panel& panel, const ProgressLog::Sample& sample) {
    const double value = panel.value(sample);
    return panel.logarithmic ? std::log10(std::max(1.0, value)) : value;
}

// The match is exact, so an upper-case .PNG is refused too.
const char* DeviceFor(const std::filesystem::path& file) {
    if (file.extension() == ".png") return "pngcairo";
    if (file.extension() == ".svg") return "svgcairo";
    throw std::runtime_error("plot " + file.string() + ": a .png or .svg file, please");
}

void DrawPanel(const Panel& panel, const std::vector<PlotSeries>& series, double lastHours, size_t index) {
    const double rows = std::size(PANELS);
    // Each panel's slot is 0.176 of the page, 0.04 of it a gap: the first spans 0.814 to 0.95, the
    // fifth 0.11 to 0.246.
    const double top = 0.95 - index * (0.88 / rows);
    plvpor(0.14, 0.8, top - 0.88 / rows + 0.04, top);
    // Starting at 1 keeps the window's height above zero when every value is 0 or there are no
    // samples.
    double high = 1;
    for (const PlotSeries& one : series)
        for (const auto& sample : one.log->Samples()) high = std::max(high, Plotted(panel, sample));
    plcol0(INK);
    plwind(std::log10(FIRST_HOURS), std::log10(lastHours), 0, high * 1.05);
    const bool bottom = index + 1 == std::size(PANELS);
    plbox(bottom ? "bclnst" : "bclst", 0, 0, panel.logarithmic ? "bclnstv" : "bcnstv", 0, 0);
    plmtex("l", 5, 0.5, 0.5, panel.label);
    if (bottom) plmtex("b", 3, 0.5, 0.5, "game hours");
    for (size_t i = 0; i < series.size(); ++i) {
        std::vector<PLFLT> x, y;
        for (const auto& sample : series[i].log->Samples()) {
            // The logarithm of 0 hours is minus infinity. Samples skipped here still count towards
            // the panel's height.
            if (sample.hours < FIRST_HOURS) continue;
            x.push_back(std::log10(sample.hours));
            y.push_back(Plotted(panel, sample));
        }
        plcol0(FIRST_LINE + static_cast<int>(i % std::size(LINE_COLOURS)));
        plline(static_cast<PLINT>(x.size()), x.data(), y.data());
        if (index == 0) plmtex("rv", 1, 1 - 0.15 * i, 0, series[i].title.c_str());
    }
}

}  // namespace

void ProgressPlot::Draw(const std::vector<PlotSeries>& series, const std::filesystem::path& file) {
    plsdev(DeviceFor(file));
    plsfnam(file.c_str());
    plsetopt("geometry", "1200x1500");
    plscolbg(255, 255, 255);
    plscol0(INK, 0, 0, 0);
    for (size_t i = 0; i < std::size(LINE_COLOURS); ++i)
        plscol0(FIRST_LINE + static_cast<int>(i), LINE_COLOURS[i][0], LINE_COLOURS[i][1], LINE_COLOURS[i][2]);
    plinit();
    pladv(0);
    // At least one hour, so the time axis has width even when the logs are empty; each log's last
    // sample is taken as its latest.
    double lastHours = 1;
    for (const PlotSeries& one : series)
        if (!one.log->Samples().empty()) lastHours = std::max(lastHours, one.log->Samples().back().hours);
    for (size_t i = 0; i < std::size(PANELS); ++i) DrawPanel(PANELS[i], series, lastHours, i);
    plend();
    if (!std::filesystem::exists(file)) throw std::runtime_error("plot " + file.string() + ": nothing was written");
}
