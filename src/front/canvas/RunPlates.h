#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Text.h"
#include "front/canvas/PixelRect.h"
#include "front/canvas/TextLayout.h"

// Where the plates of a label's faint runs lie (engine::Text::legibleRuns): one behind each piece
// of a line whose colour reads under the ground's contrast, placed about the piece as PlateShape
// places a label's plate about its text. The window's text cache and the browser's label cache
// lay them out with the label and draw them under its text.
class RunPlates {
public:
    // Whether a run in `color` stands on a plate of its own.
    static bool Plated(const engine::LegibleGround& ground, const engine::Color& color);
    // Pixels a label's block grows by at either side, so that a plate at a line's end stays in it.
    static int Margin(const engine::LegibleGround& ground, float scale);
    // The plates of `lines`, in pixels from the block's top left: line i starts `lineX[i]` in and
    // `top` + i * `lineSkip` down.
    static std::vector<PixelRect> Of(const engine::LegibleGround& ground, const std::vector<TextLine>& lines,
                                     const std::vector<int>& lineX, int top, int lineSkip,
                                     const TextLayout::Measure& measure, float scale);
};
