#pragma once
#include <vector>

#include "front/canvas/CanvasPlacement.h"

// The buttons and fields of a placed scene too small for a fingertip either way, on the narrowest
// phone the page is played on (Theme::kLeastTarget). The layout check names them.
class TouchTargets {
public:
    // The least size of a control each way, in canvas units.
    static float Least();
    // The controls the player can reach that fall under it, in drawing order.
    static std::vector<Placement> TooSmall(const std::vector<Placement>& placed);
};
