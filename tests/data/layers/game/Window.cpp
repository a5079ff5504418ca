#include "game/Window.h"
#include <SDL.h>
#include "engine/Scene.h"
