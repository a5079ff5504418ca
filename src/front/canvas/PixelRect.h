#pragma once

// A rectangle in a front end's output pixels: the shapes both front ends work out (plates,
// gauges) are given in it, and the browser's canvas draws in it.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
};
