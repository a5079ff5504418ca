/*
 * Keeps one finished layout per owner, reused while the requested style equals the stored one. Get
 * marks an entry as used on a hit and on a rebuild; Sweep drops what went unmarked, then clears
 * the marks for the next round. A rebuild settles the margin, then the font size, then the lines,
 * because each step needs the one before.
 */
#include "front/web/LabelCache.h"

#include <algorithm>

#include "engine/RichText.h"
#include "front/canvas/LabelPlacement.h"
#include "front/canvas/RunPlates.h"
#include "front/web/WebCanvas.h"

// The reference survives other owners being added, but a Sweep that drops the entry ends it, and a
// Get for the same owner with another style overwrites what it refers to.
const LaidOutLabel& LabelCache::Get(const void* owner, const LabelStyle& style) {
    auto found = entries_.find(owner);
    if (found != entries_.end() && found->second.style == style) {
        found->second.used = true;
        return found->second.label;
    }
    Entry& entry = entries_[owner];
    entry = Entry{style, LayOut(style), true};
    return entry.label;
}

void LabelCache::Sweep() {
    std::erase_if(entries_, [](const auto& item) { return !item.second.used; });
    for (auto& [owner, entry] : entries_) entry.used = false;
}

LaidOutLabel LabelCache::LayOut(const LabelStyle& style) {
    if (style.text.empty()) return {};
    const std::vector<engine::TextRun> runs = style.richText ? engine::RichText::Parse(style.text, style.color)
                                                             : std::vector<engine::TextRun>{{style.text, style.color}};
    LaidOutLabel label;
    const auto measureAt = [&style](int pixels) -> TextLayout::Measure {
        return [&style, pixels](std::string_view piece) {
            return WebCanvas::MeasureText(std::string(piece), style.face, pixels);
        };
    };
    // The runs' plates take their padding at either side of the room the text has.
    label.margin = style.legibleRuns ? RunPlates::Margin(*style.legibleRuns, style.scale) : 0;
    // A wrap width of 100 with margin 6 leaves 88. The floor of 1 keeps a very narrow label apart
    // from 0, which is passed when the style has no wrap width.
    const int room = style.wrapWidth > 0 ? std::max(1, style.wrapWidth - 2 * label.margin) : 0;
    label.pixels = TextLayout::FittingPixels(runs, room, style.pixels, style.fitPixels, measureAt);
    label.lines = TextLayout::Wrap(runs, room, measureAt(label.pixels));
    int textWidth = 1;
    for (const TextLine& line : label.lines) textWidth = std::max(textWidth, line.width);
    label.lineSkip = WebCanvas::LineSkip(style.face, label.pixels);
    if (style.legibleRuns) {
        std::vector<int> lineX;
        for (const TextLine& line : label.lines)
            lineX.push_back(label.margin + LabelPlacement::LineOffset(style.justify, textWidth, line.width));
        label.runPlates = RunPlates::Of(*style.legibleRuns, label.lines, lineX, 0, label.lineSkip,
                                        measureAt(label.pixels), style.scale);
    }
    // A widest line of 80 with margin 6 makes 92.
    label.width = textWidth + 2 * label.margin;
    label.height = label.lineSkip * static_cast<int>(label.lines.size());
    return label;
}
