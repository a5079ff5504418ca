#include "Driver.h"
#include "front/sdl/Renderer.h"
#include "scene/Screen.h"
