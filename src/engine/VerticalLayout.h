#pragma once
#include "engine/Component.h"

namespace engine {

// Stacks the active children of its object top to bottom, in order, with padding and spacing,
// and grows the object to hold them. List panels put entries under it; the layout pass calls Arrange.
class VerticalLayout : public Component {
public:
    float spacing = 12;
    float padding = 12;

    // Places the children and sets the object's height; returns that height.
    float Arrange();
};

}  // namespace engine
