#pragma once
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// A vertical blend filling its object's rectangle: `top` along the top edge, `bottom` along the
// bottom edge, each row between them mixed in proportion. Skies and the title screen's ground are
// gradients; front ends draw them row by row.
class Gradient final : public Component {
public:
    Color top = Color::Black();
    Color bottom = Color::Black();
};

}  // namespace engine
