#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {

class Component;
class Transform;
class World;

// Layers the engine gives a meaning to.
namespace Layers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;
}  // namespace Layers

// A named object of the scene: an active flag, a Transform and further components.
// Objects belong to their World; create them with GameObject::Create and end them with
// World::Destroy / DestroyImmediate (or Object helpers in Engine.h).
class GameObject : public Object {
public:
    // Creates an active object in the current world, under `parent` when given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // First active object with this name, or with this path ("Canvas/Panel/Button").
    static GameObject* Find(std::string_view name_or_path);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = Layers::Default;

    Transform* transform() const { return transform_; }
    World& world() const { return *world_; }

    bool activeSelf() const { return active_self_; }
    bool activeInHierarchy() const { return active_in_hierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), HookMaskOf<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // "root/child/this", for log lines.
    std::string Path() const;
    GameObject* ParentObject() const;
    int ChildObjectCount() const;
    GameObject* ChildObject(int index) const;

private:
    friend class World;
    friend class Transform;
    explicit GameObject(World& world, std::string name);
    void Attach(std::unique_ptr<Component> component, HookMask hooks);
    // Recomputes activeInHierarchy below this object and tells components about the change.
    void PropagateActive();
    // Recomputes the cached activeInHierarchy flags of this subtree; true when this one changed.
    bool UpdateActiveFlags();

    World* world_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool destroy_pending_ = false;
    size_t world_index_ = 0;
};

}  // namespace platform

namespace platform {

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject())
        if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* c = GetComponent<T>()) return c;
    for (int i = 0, n = ChildObjectCount(); i < n; ++i)
        if (T* c = ChildObject(i)->GetComponentInChildren<T>(include_inactive)) return c;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool include_inactive) const {
    std::vector<T*> out;
    if (!include_inactive && !active_in_hierarchy_) return out;
    for (T* c : GetComponents<T>()) out.push_back(c);
    for (int i = 0, n = ChildObjectCount(); i < n; ++i)
        for (T* c : ChildObject(i)->GetComponentsInChildren<T>(include_inactive)) out.push_back(c);
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return game_object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
    return game_object_->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool include_inactive) const {
    return game_object_->GetComponentInChildren<T>(include_inactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool include_inactive) const {
    return game_object_->GetComponentsInChildren<T>(include_inactive);
}

}  // namespace platform

// Most users of GameObject also move it.
#include "platform/core/Transform.h"
