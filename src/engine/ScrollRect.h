#pragma once
#include "engine/Component.h"

namespace engine {

class GameObject;

// A clipped viewport over a taller content object (usually with a VerticalLayout); front ends
// scroll it with the wheel or a drag and clip the content to the viewport.
class ScrollRect final : public Component {
public:
    GameObject* content = nullptr;
    float scroll = 0;  // canvas units scrolled down from the top

    // Moves by delta, kept between the top and the content's end.
    void ScrollBy(float delta);
    float maxScroll() const;
};

}  // namespace engine
