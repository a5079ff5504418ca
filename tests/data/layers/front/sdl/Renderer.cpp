#include "front/sdl/Renderer.h"
#include <SDL.h>
#include "scene/Theme.h"
