#pragma once
#include "engine/Text.h"
#include "front/canvas/LabelStyle.h"

// Where a label's block and lines go in its control's box: a text alignment as a justification
// and a row, a block aligned in the room it has, a line within its block. The window's renderer
// and the browser's canvas drawer place labels with it, so both put text on the same pixels.
class LabelPlacement {
public:
    static LabelStyle::Justify JustifyOf(engine::TextAlign alignment);
    // 0 top, 1 middle, 2 bottom.
    static int RowOf(engine::TextAlign alignment);
    // 0 left, 1 centre, 2 right.
    static int ColumnOf(LabelStyle::Justify justify);
    // Where something `size` long starts in `room` from `start`, at 0 (start), 1 (centred) or 2 (end).
    static int Align(int start, int room, int size, int where);
    // How far a line starts into its block.
    static int LineOffset(LabelStyle::Justify justify, int blockWidth, int lineWidth);
};
