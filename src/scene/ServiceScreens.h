#pragma once
#include "scene/ScreenContext.h"

// The screens of the small rewards and the services: the other panel with its advert manager and
// debug line, the gift-code panel, the device-identifier tool and the stand-in advert's video
// overlay over everything.
void BuildServiceScreens(const ScreenContext& context);
