#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// A corner of a polygon, in canvas units from its object's top-left corner.
struct Point {
    float x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A filled polygon of one colour (translucent colours blend once over what lies below), its
// corners in order around the outline; front ends fill it by the even-odd rule and clip it to its
// object's rectangle. The battle stage's ridges and banks of mist are polygons.
class Polygon final : public Component {
public:
    std::vector<Point> points;
    Color color = Color::White();
};

}  // namespace engine
