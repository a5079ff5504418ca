#pragma once
#include "front/sdl/WindowModule.h"

// Loads the window front end from beside the executable the first time a window or a
// screenshot is wanted, and hands out its entry points. main uses it for those modes alone.
class WindowModuleLoader {
public:
    // Throws std::runtime_error naming the module file and the loader's reason.
    static const WindowModule& Get();
};
