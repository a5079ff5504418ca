#pragma once
#include "scene/ScreenContext.h"

// The spirits: the spirit list with its capacity and purchase, and the spirit's detail panel
// with its four actions.
void BuildSpiritScreens(const ScreenContext& context);
