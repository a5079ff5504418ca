#pragma once
#include "front/canvas/PixelRect.h"

// The part of a gauge's area its fill covers, in pixels: from the left of a wide gauge, from the
// bottom of a tall one, by its share (clamped to 0..1). The window's renderer and the browser's
// canvas drawer fill gauges with it.
class GaugeShape {
public:
    static PixelRect Fill(const PixelRect& area, float share);
};
