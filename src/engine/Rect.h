#pragma once

namespace engine {

// A GameObject's rectangle in canvas units: x, y of its top-left corner relative to its parent's
// top-left corner (y grows downwards), and its size. Layouts write it, front ends draw from it.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
