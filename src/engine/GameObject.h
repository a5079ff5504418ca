#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Rect.h"

namespace engine {

class Scene;
class ScrollRect;
class VerticalLayout;

// A node of the scene: a name, an own active flag, a parent, owned children and components, and
// a rectangle. Everything the game shows is a tree of these; the Scene owns the root.
class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }

    // Waking and sleeping follow activeInHierarchy: Awake and OnEnable run inside this call.
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    // Active itself, every ancestor active, and attached to a scene's root.
    bool activeInHierarchy() const { return activeInHierarchy_; }

    GameObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    size_t siblingIndex() const;

    // Appends the child as the last one; it wakes at once if it is now active in the hierarchy.
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    // A new empty child, appended last.
    GameObject& CreateChild(std::string name);
    // Takes a child out of this object, asleep; the caller owns it.
    std::unique_ptr<GameObject> DetachChild(GameObject& child);

    // The first descendant (not this object) with that name, depth first, active or not.
    GameObject* Find(std::string_view name) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Behaviour* behaviour = nullptr;
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            ref.recurring_ = Behaviour::RecurringCallsOf<T>();
            behaviour = &ref;
        }
        const bool arranged = layout_ || scroll_;
        if constexpr (std::is_same_v<T, VerticalLayout>) layout_ = &ref;
        if constexpr (std::is_same_v<T, ScrollRect>) scroll_ = &ref;
        Attach(std::move(component), behaviour);
        if (!arranged && (layout_ || scroll_)) OnArrangedComponent();
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            // A final class (every control is one) is known by its type alone, which costs far
            // less than a cast: front ends ask each object drawn for each kind of control.
            if constexpr (std::is_final_v<T>) {
                const Component& component = *c;
                if (typeid(component) == typeid(T)) return static_cast<T*>(c.get());
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    // The first component of type T on this object or its descendants, depth first.
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Rect rect;

    bool destroyed() const { return destroyed_; }

private:
    friend class Scene;
    friend void Destroy(GameObject& object);

    // `behaviour` is the component itself when it is one, else null.
    void Attach(std::unique_ptr<Component> component, Behaviour* behaviour);
    // The object's first VerticalLayout or ScrollRect arrived: a live object joins the layout pass.
    void OnArrangedComponent();
    // This object's stack must be arranged again: a child came, went, showed or hid.
    void StackChanged();
    void SetScene(Scene* scene);
    void RefreshHierarchyState();
    void WakeBehaviours();
    void WakeBehaviour(Behaviour& behaviour);
    void SleepBehaviours();
    // Flags the whole tree first, so that a Destroy called from an OnDestroy inside it does nothing,
    // then tells each awake behaviour.
    void MarkDestroyed();
    void FlagDestroyed();
    void NotifyDestroyed();
    bool IsWithin(const GameObject& ancestor) const;

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Behaviour*> behaviours_;  // the components that are behaviours, in the same order
    VerticalLayout* layout_ = nullptr;    // the first of each, which the layout pass arranges
    ScrollRect* scroll_ = nullptr;
};

// A template ("prefab"): builds a fresh, detached object tree and hands it over.
using Template = std::function<std::unique_ptr<GameObject>()>;

// Builds the template's tree and appends it as the parent's last child; it wakes inside this call.
GameObject& Instantiate(const Template& prefab, GameObject& parent);

// Takes the object out of the hierarchy at once (OnDisable, OnDestroy); it is freed at the end of
// the frame, so code still holding it during this frame stays safe.
void Destroy(GameObject& object);

}  // namespace engine
