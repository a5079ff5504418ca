/*
 * Works out a plate's pixel rectangle from its text, then cuts that rectangle into fills that do
 * not overlap.
 */
#include "front/canvas/PlateShape.h"

#include <algorithm>
#include <cmath>

PixelRect PlateShape::Around(const engine::TextPlate& plate, int textX, int textWidth, int boxY, int boxHeight,
                             float scale) {
    const int padding = static_cast<int>(std::lround(plate.padding * scale));
    // At most half the height, so the band never turns negative: a box 9 tall is inset by 4 at
    // most and keeps 1.
    const int inset = std::min(boxHeight / 2, static_cast<int>(std::lround(plate.inset * scale)));
    return {textX - padding, boxY + inset, textWidth + 2 * padding, boxHeight - 2 * inset};
}

std::array<PlateShape::Piece, 5> PlateShape::Pieces(const engine::TextPlate& plate, const PixelRect& at, float scale,
                                                    float opacity) {
    // An edge that would round to nothing still gets one pixel: 1 unit at scale 0.3 draws 1.
    const int edge = plate.edgeWidth > 0 ? std::max(1, static_cast<int>(std::lround(plate.edgeWidth * scale))) : 0;
    engine::Color frame = plate.edge, fill = plate.fill;
    frame.a *= std::clamp(opacity, 0.0f, 1.0f);
    fill.a *= std::clamp(opacity, 0.0f, 1.0f);
    // The sides run between top and bottom, so see-through corners are not painted twice.
    return {{
        {{at.x, at.y, edge > 0 ? at.w : 0, edge}, frame},
        {{at.x, at.y + at.h - edge, edge > 0 ? at.w : 0, edge}, frame},
        {{at.x, at.y + edge, edge, at.h - 2 * edge}, frame},
        {{at.x + at.w - edge, at.y + edge, edge, at.h - 2 * edge}, frame},
        {{at.x + edge, at.y + edge, at.w - 2 * edge, at.h - 2 * edge}, fill},
    }};
}
