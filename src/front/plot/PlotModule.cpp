/*
 * Exports ProgressPlot::Draw under an unmangled name that must match PlotModule::kSymbol.
 */
#include "front/plot/PlotModule.h"

#include "front/plot/ProgressPlot.h"

extern "C" const PlotModule xiuxian_plot_module{&ProgressPlot::Draw};
