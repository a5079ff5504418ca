#pragma once

namespace engine {

class GameObject;

// Anything attached to a GameObject: controls are plain components, behaviours add a lifecycle.
// The object owns its components; a component reaches its object through gameObject().
class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

}  // namespace engine
