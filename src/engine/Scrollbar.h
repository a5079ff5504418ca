#pragma once
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// A bar whose filled share is `size`, from 0 to 1; the battle panels use it as a gauge.
// Front ends draw the track in the object's Image colour and the fill in fillColor.
class Scrollbar final : public Component {
public:
    float size = 0;
    Color fillColor = Color::White();
};

}  // namespace engine
