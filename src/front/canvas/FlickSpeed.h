#pragma once
#include <vector>

// How fast a finger was moving along a list when it let go: the drag's last points, stamped with
// the game time of the frame they came in, over the last kWindowSeconds. The pointer input reads
// it to set a list coasting.
class FlickSpeed {
public:
    static constexpr double kWindowSeconds = 0.1;

    void Start(double time, float y);
    void Add(double time, float y);
    // Canvas units a second, positive as the finger moves up the screen (the list scrolls on);
    // 0 when the finger had stopped or too little time went by to tell.
    float At(double time, float y) const;

private:
    struct Point {
        double time;
        float y;
    };
    std::vector<Point> points_;
};
