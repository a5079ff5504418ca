#include "front/sdl/Renderer.h"
#include "scene/GameBoot.h"
#include "service/GiftStore.h"
#include "front/headless/Driver.h"
