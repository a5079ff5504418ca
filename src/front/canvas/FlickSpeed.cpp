/*
 * Keeps a drag's recent points and takes the speed from the oldest one still in the window to the
 * release. Times must not go backwards, as the search stops at the first recent point.
 */
#include "front/canvas/FlickSpeed.h"

#include <algorithm>

namespace {

// The first of the points within the window that ends at `time`.
template <class Points>
auto FirstSince(Points& points, double time) {
    return std::find_if(points.begin(), points.end(),
                        [time](const auto& point) { return point.time >= time - FlickSpeed::kWindowSeconds; });
}

}  // namespace

void FlickSpeed::Start(double time, float y) { points_.assign(1, {time, y}); }

void FlickSpeed::Add(double time, float y) {
    points_.erase(points_.begin(), FirstSince(points_, time));
    points_.push_back({time, y});
}

float FlickSpeed::At(double time, float y) const {
    const auto first = FirstSince(points_, time);
    if (first == points_.end() || time <= first->time) return 0;
    // From y 900 to 800 in 0.05 seconds gives 2000.
    return static_cast<float>((first->y - y) / (time - first->time));
}
