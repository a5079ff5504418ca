#pragma once
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "front/sdl/FontSet.h"

// Reads a screen as the player sees it and names what spoils it: two texts drawn over each other,
// a text reaching outside the box it sits on or the plate drawn for it, a text broken over lines
// where its row has room for it on one, a text cut by the edge of a list that cannot scroll on, a
// text too faint against what lies behind it (4.5:1, or 3:1 from kLargeText canvas units), and a
// button or field smaller than a fingertip (Theme::kLeastTarget) either way. It draws the scene
// as it stands and again with every list scrolled to its end. --check-layout
// and its tests use it.
class LayoutCheck {
public:
    static constexpr float kLargeText = 36;
    static constexpr double kContrast = 4.5;
    static constexpr double kLargeContrast = 3.0;

    // One line per fault, naming the objects by their paths; none for a sound screen. The texts
    // under an object named in `ignored` (the floating messages) are left out of every check.
    static std::vector<std::string> Run(engine::Scene& scene, FontSet& fonts, const std::vector<std::string>& ignored);
};
