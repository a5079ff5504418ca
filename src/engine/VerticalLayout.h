#pragma once
#include "engine/Component.h"

namespace engine {

// Stacks the active children of its object top to bottom, in order, with padding and spacing,
// and grows the object to hold them. List panels put entries under it; the layout pass calls Arrange.
class VerticalLayout final : public Component {
public:
    float spacing = 12;
    float padding = 12;
    // Set when a child comes, goes, shows or hides, and when the object wakes; the scene's frame
    // arranges only the stacks so marked. Code that resizes a child or changes the gaps sets it.
    bool changed = true;

    // Places the children and sets the object's height; returns that height.
    float Arrange();
};

}  // namespace engine
