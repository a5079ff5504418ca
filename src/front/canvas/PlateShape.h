#pragma once
#include <array>

#include "engine/Color.h"
#include "engine/Text.h"
#include "front/canvas/PixelRect.h"

// Where a label's plate lies in pixels and the fills that draw it: a band as tall as the label's
// box less its inset above and below, and as wide as its text plus the padding at either side, framed by its edge. The window's
// renderer and the browser's canvas drawer draw plates with it, so both put them on the same pixels.
class PlateShape {
public:
    struct Piece {
        PixelRect at;
        engine::Color color;
    };

    // The plate behind text drawn from `textX`, `textWidth` wide, in a box from `boxY`, `boxHeight`
    // tall, at `scale` pixels per canvas unit.
    static PixelRect Around(const engine::TextPlate& plate, int textX, int textWidth, int boxY, int boxHeight,
                            float scale);
    // The frame's four sides (empty when the plate has no edge), then the inside, as opaque as
    // the plate's colours times `opacity`: a plate fades with the text it stands under.
    static std::array<Piece, 5> Pieces(const engine::TextPlate& plate, const PixelRect& at, float scale, float opacity);
};
