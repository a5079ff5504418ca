/*
 * Shortens a pixel rectangle along its longer side to a share of it, rounded to whole pixels.
 */
#include "front/canvas/GaugeShape.h"

#include <algorithm>
#include <cmath>

PixelRect GaugeShape::Fill(const PixelRect& area, float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    PixelRect fill = area;
    if (area.w >= area.h) {
        fill.w = static_cast<int>(std::lround(area.w * share));
    } else {
        fill.h = static_cast<int>(std::lround(area.h * share));
        // Keeps the bottom edge in place: 25 of 100 pixels start 75 down.
        fill.y = area.y + area.h - fill.h;
    }
    return fill;
}
