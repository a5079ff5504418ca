#pragma once
#include "scene/ScreenContext.h"

// The sect and its services: the sect panel, the cave, the artefact screen with its entries and
// the re-roll panel.
void BuildSectScreens(const ScreenContext& context);
