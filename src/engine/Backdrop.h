#pragma once
#include "engine/Component.h"

namespace engine {

class GameObject;

// Keeps another object in sight under its own while that object is hidden, as it was last shown:
// a dialog's veil lets the sheet it was opened from show through, dimmed. Front ends draw it
// under the object that carries it; nothing of it takes the pointer.
class Backdrop : public Component {
public:
    GameObject* shown = nullptr;
};

}  // namespace engine
