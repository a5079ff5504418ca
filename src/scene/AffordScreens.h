#pragma once
#include "scene/ScreenContext.h"

// Which buttons are drawn muted while the player cannot pay for their action: the character
// sheet's six, the sect's and the cave's levels, the artefact's level and re-roll, each refining,
// sect shop and gacha entry, a weapon's or technique's upgrade and stone, and a spirit's pills.
// The boot adds it once every screen is built; a muted button still answers a tap as it did.
class AffordScreens {
public:
    static void Build(const ScreenContext& context);
};
