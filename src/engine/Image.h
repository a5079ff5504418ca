#pragma once
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// A filled rectangle of one colour covering its object's rectangle; panels' backgrounds,
// bars and frames are Images. Front ends draw it.
class Image final : public Component {
public:
    Color color = Color::White();
    float cornerRadius = 0;  // canvas units; front ends round the corners by this much
};

}  // namespace engine
