/*
 * Keeps an object's components and its cached active state. Components are owned here but also
 * registered with the World, and parents and children are reached through the Transform. Creation
 * and lookup by name go to the current World.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace platform {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {}

GameObject::~GameObject() {
    // Components go first, Transform (slot 0) last, so their destructors still see the object.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name_or_path) {
    return World::Current().Find(name_or_path);
}

// The back pointer and hook mask are set before Register, so they are in place when the World
// receives the component.
void GameObject::Attach(std::unique_ptr<Component> component, HookMask hooks) {
    Component* raw = component.get();
    raw->game_object_ = this;
    raw->hooks_ = hooks;
    components_.push_back(std::move(component));
    world_->Register(raw);
}

void GameObject::SetActive(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    PropagateActive();
}

void GameObject::PropagateActive() {
    // The whole subtree's flags are settled before RefreshTree runs. SetActive(true) under an
    // inactive parent leaves the cached flag false, so no refresh follows.
    if (UpdateActiveFlags()) world_->RefreshTree(*this);
}

bool GameObject::UpdateActiveFlags() {
    Transform* parent = transform_->parent();
    bool now = active_self_ && (!parent || parent->gameObject()->active_in_hierarchy_);
    // Children depend on this flag, so an unchanged value ends the descent here.
    if (now == active_in_hierarchy_) return false;
    // Stored before the recursion, because each child reads it through its parent.
    active_in_hierarchy_ = now;
    for (Transform* child : transform_->children()) child->gameObject()->UpdateActiveFlags();
    return true;
}

std::string GameObject::Path() const {
    std::string path = name;
    for (Transform* t = transform_->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

GameObject* GameObject::ParentObject() const {
    return transform_->parent() ? transform_->parent()->gameObject() : nullptr;
}

int GameObject::ChildObjectCount() const {
    return transform_->childCount();
}

GameObject* GameObject::ChildObject(int index) const {
    // The index must lie in [0, ChildObjectCount()); it is not checked here.
    return transform_->children()[index]->gameObject();
}

}  // namespace platform
