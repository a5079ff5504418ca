/*
 * Holds the plot module in a function-local static; a load that throws is tried again on the next
 * call.
 */
#include "app/PlotModuleLoader.h"

#include "app/ModuleFile.h"

const PlotModule& PlotModuleLoader::Get() {
    static const PlotModule& module = ModuleFile::Load<PlotModule>("the progress plot");
    return module;
}
