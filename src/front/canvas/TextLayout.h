#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RichText.h"

// A stretch of one colour on a line, `x` pixels from the line's start.
struct TextPiece {
    std::string text;
    engine::Color color;
    int x = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    int width = 0;
};

// Breaks coloured runs into lines: at every explicit line break, and where a line would grow
// wider than the limit — between words, or between any two Chinese characters, never before a
// closing punctuation mark. The text cache lays labels out with it before rendering them.
class TextLayout {
public:
    // Width in pixels of a piece of text in the font being laid out.
    using Measure = std::function<int(std::string_view)>;

    // maxWidth <= 0: no wrapping, only the explicit line breaks.
    static std::vector<TextLine> Wrap(const std::vector<engine::TextRun>& runs, int maxWidth, const Measure& measure);
    // The measure of the font at a size in pixels.
    using MeasureAt = std::function<Measure(int pixels)>;
    // The size, from `pixels` down to `smallest`, at which every line of the runs (broken only at
    // their explicit breaks) is at most `maxWidth` wide: the largest that fits, else `smallest`.
    static int FittingPixels(const std::vector<engine::TextRun>& runs, int maxWidth, int pixels, int smallest,
                             const MeasureAt& measureAt);
};
