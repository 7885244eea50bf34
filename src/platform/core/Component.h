#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
class NamedOperations;
class HookList;

// The per-frame hooks the world keeps a list of subscribers for (see World::RunUpdates).
enum class Hook : uint8_t { Start, FixedUpdate, Update, LateUpdate, ApplicationPause, ApplicationQuit };
inline constexpr int kHookCount = 6;
using HookMask = uint8_t;
inline constexpr HookMask HookBit(Hook hook) {
    return static_cast<HookMask>(1u << static_cast<int>(hook));
}

// A behaviour attached to a GameObject. The hooks below are called by the World and the frame loop
// (src/platform/core/Loop.cpp owns their order); each documents its contract here.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return game_object_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // The component's own switch. A disabled component gets no Start/Update/FixedUpdate/LateUpdate.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    T* GetComponentInChildren(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;

    // --- hooks -------------------------------------------------------------------------------
    // Once, when the component first exists on an active object (after a template or scene has
    // been fully built, so fields set by the builder are visible).
    virtual void Awake() {}
    // Each time the component becomes enabled on an active object.
    virtual void OnEnable() {}
    // Once, at the start of the frame after creation, before the first FixedUpdate/Update.
    virtual void Start() {}
    // Each physics step (Time::deltaTime() is the fixed step here).
    virtual void FixedUpdate() {}
    // Each frame.
    virtual void Update() {}
    // Each frame after Update and after routines and delayed calls.
    virtual void LateUpdate() {}
    // When the component stops being enabled-and-active, and before OnDestroy.
    virtual void OnDisable() {}
    // When the component is destroyed (only if Awake ran).
    virtual void OnDestroy() {}
    // Trigger volumes, delivered in the physics step to objects carrying a Rigidbody marker and to
    // the trigger's own object.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // --- timed routines and delayed calls ------------------------------------------------------
    // Runs the routine at once up to its first wait; it then resumes from the frame loop. It dies
    // with this component and is stopped when the object is deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    // Starts a routine from this class's table of named operations; an unknown name logs an error.
    RoutineHandle StartCoroutine(std::string_view name);
    RoutineHandle StartCoroutine(std::string_view name, std::any argument);
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(std::string_view name);
    void StopAllCoroutines();

    // Calls the named operation after `delay` seconds of game time (repeating every `rate` seconds
    // when rate > 0). Unknown names log an error.
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;

    // The table of operations this class offers by name (delayed calls, routines started by name).
    virtual const NamedOperations& Operations() const;
    std::string TypeName() const;

private:
    friend class GameObject;
    friend class World;
    friend class HookList;
    GameObject* game_object_ = nullptr;
    uint64_t creation_order_ = 0;
    HookMask hooks_ = 0;       // the hooks this class overrides
    HookMask subscribed_ = 0;  // the world's lists it is on now (Hook::Start: waiting to start)
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enable_notified_ = false;
    bool destroying_ = false;
    bool in_update_list_ = false;
};

// The hooks T overrides, worked out when the component is added: a class that leaves a hook alone
// is never put on that hook's list. A hook T hides from us (declared private) counts as overridden.
template <class T>
constexpr HookMask HookMaskOf() {
    HookMask mask = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Start), void (Component::*)()>; })
        mask |= HookBit(Hook::Start);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
        mask |= HookBit(Hook::FixedUpdate);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; })
        mask |= HookBit(Hook::Update);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; })
        mask |= HookBit(Hook::LateUpdate);
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)>;
                  })
        mask |= HookBit(Hook::ApplicationPause);
    if constexpr (!requires {
                      requires std::is_same_v<decltype(&T::OnApplicationQuit), void (Component::*)()>;
                  })
        mask |= HookBit(Hook::ApplicationQuit);
    return mask;
}

}  // namespace platform

#include "platform/core/GameObject.h"
