#pragma once
#include "scene/ScreenContext.h"

// The gacha shop: the shop panel with one card per shop (price, level, progress, the draw and
// the odds button) and the odds panel it opens.
void BuildShopScreens(const ScreenContext& context);
