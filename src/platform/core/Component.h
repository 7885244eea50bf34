#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
class NamedOperations;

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
    GameObject* game_object_ = nullptr;
    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool enable_notified_ = false;
    bool destroying_ = false;
    bool in_update_list_ = false;
};

}  // namespace platform

#include "platform/core/GameObject.h"
