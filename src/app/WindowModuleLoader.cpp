/*
 * Holds the window module in a function-local static; a load that throws is tried again on the
 * next call.
 */
#include "app/WindowModuleLoader.h"

#include "app/ModuleFile.h"

const WindowModule& WindowModuleLoader::Get() {
    static const WindowModule& module = ModuleFile::Load<WindowModule>("the window front end");
    return module;
}
