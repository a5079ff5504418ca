#pragma once
#include "front/sdl/Renderer.h"
