#include "front/web/LabelCache.h"

#include <algorithm>

#include "engine/RichText.h"
#include "front/web/WebCanvas.h"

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
    label.pixels = TextLayout::FittingPixels(runs, style.wrapWidth, style.pixels, style.fitPixels, measureAt);
    label.lines = TextLayout::Wrap(runs, style.wrapWidth, measureAt(label.pixels));
    label.width = 1;
    for (const TextLine& line : label.lines) label.width = std::max(label.width, line.width);
    label.lineSkip = WebCanvas::LineSkip(style.face, label.pixels);
    label.height = label.lineSkip * static_cast<int>(label.lines.size());
    return label;
}
