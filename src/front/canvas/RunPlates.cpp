/*
 * Picks the pieces of laid-out text whose colour contrasts too little with the ground and gives
 * each a plate the height of its line.
 */
#include "front/canvas/RunPlates.h"

#include <cmath>

#include "front/canvas/PlateShape.h"

bool RunPlates::Plated(const engine::LegibleGround& ground, const engine::Color& color) {
    return engine::Color::Contrast(color, ground.ground) < ground.contrast;
}

// Rounds the padding just as PlateShape::Around does, so the margin equals the plate's overhang:
// padding 6 at scale 0.5 gives 3 in both.
int RunPlates::Margin(const engine::LegibleGround& ground, float scale) {
    return static_cast<int>(std::lround(ground.plate.padding * scale));
}

// `lineX` needs an entry for each line. Pieces of nothing but spaces get no plate. With `top` 5
// and `lineSkip` 40, the third line's box starts at 85.
std::vector<PixelRect> RunPlates::Of(const engine::LegibleGround& ground, const std::vector<TextLine>& lines,
                                     const std::vector<int>& lineX, int top, int lineSkip,
                                     const TextLayout::Measure& measure, float scale) {
    std::vector<PixelRect> plates;
    for (size_t i = 0; i < lines.size(); ++i)
        for (const TextPiece& piece : lines[i].pieces)
            if (Plated(ground, piece.color) && piece.text.find_first_not_of(' ') != std::string::npos)
                plates.push_back(PlateShape::Around(ground.plate, lineX[i] + piece.x, measure(piece.text),
                                                    top + static_cast<int>(i) * lineSkip, lineSkip, scale));
    return plates;
}
