#pragma once
#include "scene/ScreenContext.h"

// The bag with its four tabbed lists and the four item detail panels, as managed panels of the
// panel area. GameBoot builds them after the main screens.
void BuildBagScreens(const ScreenContext& context);
