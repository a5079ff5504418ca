/*
 * Keeps the object tree and wakes or puts to sleep its behaviours as their place in it changes.
 * Every change of flag, parent or scene ends in RefreshHierarchyState, which works out the live
 * state from the parent's and passes it down, enlisting with the Scene or leaving it on the way.
 * Callbacks run in the middle of these walks and may change the tree, so the code sets its flags
 * before each call and checks them again after it.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/VerticalLayout.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Showing or hiding a child alters the parent's stack even while the whole branch is inactive.
    if (parent_) parent_->StackChanged();
    RefreshHierarchyState();
}

size_t GameObject::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

// The scene is set on the whole subtree before the refresh, because waking needs it to enlist
// behaviours and queue their starts.
GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    if (!child) throw std::invalid_argument("AddChild: no object");
    GameObject& ref = *child;
    ref.parent_ = this;
    children_.push_back(std::move(child));
    StackChanged();
    ref.SetScene(scene_);
    ref.RefreshHierarchyState();
    return ref;
}

GameObject& GameObject::CreateChild(std::string name) {
    return AddChild(std::make_unique<GameObject>(std::move(name)));
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) throw std::invalid_argument("DetachChild: not a child of " + name_);
    std::unique_ptr<GameObject> owned = std::move(*it);
    children_.erase(it);
    StackChanged();
    owned->parent_ = nullptr;
    owned->RefreshHierarchyState();  // sleeps while it still knows its scene
    // Drops starts still queued for this subtree, while the scene pointer is at hand.
    if (scene_) scene_->ForgetStarts(*owned);
    owned->SetScene(nullptr);
    return owned;
}

// A child's descendants come before its next sibling: with children A (holding an X) and X,
// Find("X") gives the one inside A.
GameObject* GameObject::Find(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (auto* found = child->Find(name)) return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, Behaviour* behaviour) {
    component->owner_ = this;
    components_.push_back(std::move(component));
    if (!behaviour) return;
    behaviours_.push_back(behaviour);
    // Only the newcomer wakes: a behaviour adding a component from its Awake gets its own
    // OnEnable after that Awake returns, not inside it.
    if (activeInHierarchy_) WakeBehaviour(*behaviour);
}

// An inactive object is left out here; RefreshHierarchyState enlists it when it goes live.
void GameObject::OnArrangedComponent() {
    if (activeInHierarchy_) scene_->EnlistArranged(*this);
}

void GameObject::StackChanged() {
    if (layout_) layout_->changed = true;
}

void GameObject::SetScene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetScene(scene);
}

void GameObject::RefreshHierarchyState() {
    // Without a parent only the scene's root counts as attached, so a subtree just detached works
    // out as inactive while its scene is still set.
    const bool attached = scene_ && (parent_ ? parent_->activeInHierarchy_ : this == &scene_->root());
    const bool now = activeSelf_ && attached && !destroyed_;
    // Stopping here is sound because the children's state depends on this one only through
    // activeInHierarchy_.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (layout_ || scroll_) {
        if (now)
            scene_->EnlistArranged(*this);
        else
            scene_->DelistArranged(*this);
    }
    if (now)
        WakeBehaviours();
    else
        SleepBehaviours();
    // Callbacks may add, move or destroy children: walk a snapshot and skip those that left.
    std::vector<GameObject*> snapshot;
    snapshot.reserve(children_.size());
    for (auto& child : children_) snapshot.push_back(child.get());
    for (GameObject* child : snapshot)
        if (child->parent_ == this) child->RefreshHierarchyState();
}

void GameObject::WakeBehaviours() {
    // Indexed, with the size read each turn, since an Awake may add behaviours. Attach has already
    // woken such a newcomer, and its enabled_ flag makes the second visit do nothing. The walk
    // stops if a callback deactivates the object.
    for (size_t i = 0; i < behaviours_.size() && activeInHierarchy_; ++i) WakeBehaviour(*behaviours_[i]);
}

// Awake runs once in a behaviour's life, OnEnable on each waking. awoken_ is set before the call
// so that a nested wake cannot repeat Awake.
void GameObject::WakeBehaviour(Behaviour& behaviour) {
    if (behaviour.destroyed_) return;
    if (!behaviour.awoken_) {
        behaviour.awoken_ = true;
        behaviour.Awake();
    }
    // Awake may have changed things: if it called SetActive(false), the object is inactive by now
    // and OnEnable must not run.
    if (!activeInHierarchy_ || behaviour.enabled_ || behaviour.destroyed_) return;
    behaviour.enabled_ = true;
    scene_->Enlist(behaviour);
    if (!behaviour.started_ && !behaviour.startQueued_) scene_->QueueStart(behaviour);
    behaviour.OnEnable();
}

void GameObject::SleepBehaviours() {
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* behaviour = behaviours_[i];
        // Also the routines an Awake started before it put its own object to sleep.
        behaviour->StopAllRoutines();
        if (!behaviour->enabled_) continue;
        behaviour->enabled_ = false;
        if (scene_) scene_->Delist(*behaviour);
        behaviour->OnDisable();
    }
}

void GameObject::MarkDestroyed() {
    FlagDestroyed();
    NotifyDestroyed();
}

void GameObject::FlagDestroyed() {
    destroyed_ = true;
    for (auto& child : children_) child->FlagDestroyed();
}

void GameObject::NotifyDestroyed() {
    // Indexed walks: an OnDestroy may still add components or children here.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* behaviour = behaviours_[i];
        if (behaviour->destroyed_) continue;
        behaviour->destroyed_ = true;
        if (behaviour->awoken_) behaviour->OnDestroy();
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        // Flags again for children that an OnDestroy added after FlagDestroyed had passed.
        children_[i]->destroyed_ = true;
        children_[i]->NotifyDestroyed();
    }
}

// An object counts as within itself.
bool GameObject::IsWithin(const GameObject& ancestor) const {
    for (const GameObject* object = this; object; object = object->parent_)
        if (object == &ancestor) return true;
    return false;
}

GameObject& Instantiate(const Template& prefab, GameObject& parent) { return parent.AddChild(prefab()); }

// Detaching comes first, so OnDisable runs before OnDestroy. A root or detached object has no
// parent and throws. The scene is read beforehand because DetachChild clears it; without one, the
// tree is freed on return.
void Destroy(GameObject& object) {
    if (object.destroyed_) return;
    GameObject* parent = object.parent_;
    if (!parent) throw std::logic_error("Destroy: " + object.name_ + " has no parent");
    Scene* scene = object.scene_;
    std::unique_ptr<GameObject> owned = parent->DetachChild(object);
    owned->MarkDestroyed();
    if (scene) scene->Bury(std::move(owned));
}

}  // namespace engine
