/*
 * Cuts a rectangle into bands by plain arithmetic. The member calls shrink area_ from the side
 * they cut, so their order decides which band gets which place, while the static helpers work on
 * the rectangle passed in and keep no state. A returned band has the size asked for even when less
 * is left; only the amount taken off the cursor is limited to what remains.
 */
#include "scene/LayoutCursor.h"

#include <algorithm>

LayoutCursor LayoutCursor::Inside(const engine::GameObject& object, float margin, float gap) {
    return LayoutCursor(Inset(Bounds(object), margin, margin), gap);
}

engine::Rect LayoutCursor::Bounds(const engine::GameObject& object) { return {0, 0, object.rect.w, object.rect.h}; }

std::vector<engine::Rect> LayoutCursor::Shares(size_t count) {
    std::vector<engine::Rect> bands;
    if (count == 0) return bands;
    // The gaps come off before the division: a height of 100 with a gap of 5 and 3 bands gives
    // (100 - 10) / 3 = 30 each. A count of 0 has to return earlier, as count - 1 would wrap round.
    const float height = (area_.h - gap_ * static_cast<float>(count - 1)) / static_cast<float>(count);
    for (size_t i = 0; i < count; ++i)
        bands.push_back({area_.x, area_.y + static_cast<float>(i) * (height + gap_), area_.w, height});
    // y moves to the lower edge while area_.h still holds the height, so zeroing comes second.
    area_.y += area_.h;
    area_.h = 0;
    return bands;
}

engine::Rect LayoutCursor::Top(float height) {
    const engine::Rect band{area_.x, area_.y, area_.w, height};
    // With 50 left and a gap of 10, Top(45) uses up 50, not 55, and leaves a height of 0.
    SkipTop(height + gap_);
    return band;
}

void LayoutCursor::SkipTop(float height) {
    const float used = std::min(area_.h, height);
    area_.y += used;
    area_.h -= used;
}

engine::Rect LayoutCursor::Bottom(float height) {
    const engine::Rect band{area_.x, area_.y + area_.h - height, area_.w, height};
    area_.h -= std::min(area_.h, height + gap_);
    return band;
}

engine::Rect LayoutCursor::Left(float width) {
    const engine::Rect band{area_.x, area_.y, width, area_.h};
    const float used = std::min(area_.w, width + gap_);
    area_.x += used;
    area_.w -= used;
    return band;
}

engine::Rect LayoutCursor::Right(float width) {
    const engine::Rect band{area_.x + area_.w - width, area_.y, width, area_.h};
    area_.w -= std::min(area_.w, width + gap_);
    return band;
}

std::vector<engine::Rect> LayoutCursor::Split(engine::Rect band, size_t count, float gap) {
    std::vector<engine::Rect> cells;
    if (count == 0) return cells;
    const float width = (band.w - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
    for (size_t i = 0; i < count; ++i)
        cells.push_back({band.x + static_cast<float>(i) * (width + gap), band.y, width, band.h});
    return cells;
}

engine::Rect LayoutCursor::Centre(engine::Rect band, float width, float height) {
    return {band.x + (band.w - width) / 2, band.y + (band.h - height) / 2, width, height};
}

engine::Rect LayoutCursor::Inset(engine::Rect band, float dx, float dy) {
    return {band.x + dx, band.y + dy, band.w - 2 * dx, band.h - 2 * dy};
}
