#pragma once
#include "scene/ScreenContext.h"

// The fighting screens: the map battle and the endless tower in the battle area (both hidden
// until a map or the tower is chosen), the map panel and the boss challenge panel.
void BuildCombatScreens(const ScreenContext& context);
