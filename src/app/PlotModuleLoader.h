#pragma once
#include "front/plot/PlotModule.h"

// Loads the progress plot from beside the executable the first time a simulation draws one, and
// hands out its entry point. SimulateCommand uses it; nothing else loads the plotting library.
class PlotModuleLoader {
public:
    // Throws std::runtime_error naming the module file and the loader's reason.
    static const PlotModule& Get();
};
