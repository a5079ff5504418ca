#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "front/canvas/LabelStyle.h"
#include "front/canvas/PixelRect.h"
#include "front/canvas/TextLayout.h"

// A label broken into lines by the browser's text measures, `width` x `height` pixels.
struct LaidOutLabel {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;
    int lineSkip = 0;
    int pixels = 0;                    // the size it is drawn at: its style's, or less for a line to fit
    int margin = 0;                    // pixels at either side for the plates of its runs
    std::vector<PixelRect> runPlates;  // from the block's top left
};

// The laid-out labels of the controls shown, one per control, laid out again only when its text,
// size, colour or wrapping changes: measuring text is the costly part of drawing a label. The
// canvas drawer draws every Text and InputField through it.
class LabelCache {
public:
    const LaidOutLabel& Get(const void* owner, const LabelStyle& style);
    // Forgets the labels not asked for since the last sweep (their controls are gone or hidden).
    void Sweep();

private:
    struct Entry {
        LabelStyle style;
        LaidOutLabel label;
        bool used = true;
    };

    static LaidOutLabel LayOut(const LabelStyle& style);

    std::unordered_map<const void*, Entry> entries_;
};
