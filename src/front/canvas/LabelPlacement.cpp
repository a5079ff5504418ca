/*
 * Turns a text alignment into a column and a row, and those into pixel positions. The 0, 1 or 2
 * from ColumnOf and RowOf is what Align takes as `where`, across or down; LineOffset then shifts a
 * single line within its block.
 */
#include "front/canvas/LabelPlacement.h"

LabelStyle::Justify LabelPlacement::JustifyOf(engine::TextAlign alignment) {
    switch (alignment) {
        case engine::TextAlign::UpperLeft:
        case engine::TextAlign::MiddleLeft:
        case engine::TextAlign::LowerLeft: return LabelStyle::Justify::Left;
        case engine::TextAlign::UpperRight:
        case engine::TextAlign::MiddleRight:
        case engine::TextAlign::LowerRight: return LabelStyle::Justify::Right;
        // Alignments not named above, such as UpperCenter, are centred.
        default: return LabelStyle::Justify::Center;
    }
}

int LabelPlacement::RowOf(engine::TextAlign alignment) {
    switch (alignment) {
        case engine::TextAlign::UpperLeft:
        case engine::TextAlign::UpperCenter:
        case engine::TextAlign::UpperRight: return 0;
        case engine::TextAlign::LowerLeft:
        case engine::TextAlign::LowerCenter:
        case engine::TextAlign::LowerRight: return 2;
        default: return 1;
    }
}

int LabelPlacement::ColumnOf(LabelStyle::Justify justify) {
    return justify == LabelStyle::Justify::Left ? 0 : justify == LabelStyle::Justify::Right ? 2 : 1;
}

int LabelPlacement::Align(int start, int room, int size, int where) {
    if (where == 0) return start;
    if (where == 2) return start + room - size;
    // Room 100 from 10 with size 40 starts at 40. A size of 140 starts at -10, sticking out
    // equally at both ends.
    return start + (room - size) / 2;
}

int LabelPlacement::LineOffset(LabelStyle::Justify justify, int blockWidth, int lineWidth) {
    switch (justify) {
        case LabelStyle::Justify::Left: return 0;
        case LabelStyle::Justify::Center: return (blockWidth - lineWidth) / 2;
        case LabelStyle::Justify::Right: return blockWidth - lineWidth;
    }
    // Each value of the enum has returned by now; this covers any other number held in it.
    return 0;
}
