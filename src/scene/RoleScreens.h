#pragma once
#include "scene/ScreenContext.h"

// The character screens: the character sheet with its six actions, and the two amount panels
// that feed experience and cultivation pills to the character.
void BuildRoleScreens(const ScreenContext& context);
