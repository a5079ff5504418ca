#include "front/sdl/Renderer.h"
#include "../headless/Driver.h"
