#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

// Keeps another object in sight under its own while that object is hidden, as it was last shown:
// a dialog's veil lets the sheet it was opened from show through, dimmed. Front ends draw it
// under the object that carries it; nothing of it takes the pointer.
class Backdrop final : public Component {
public:
    GameObject* shown = nullptr;

    // The object to draw under this one: `shown` while it is hidden, else none.
    GameObject* Hidden() const { return shown && !shown->activeSelf() ? shown : nullptr; }
};

}  // namespace engine
