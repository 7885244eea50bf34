#pragma once
#include <cstddef>
#include <memory>

#include "platform/core/Component.h"
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;
struct ColliderBody;

// A shape of its object in the collision world (collision only: nothing here moves by itself).
// It takes part in raycasts and triggers while it is enabled on an active object, and follows its
// transform's world position, rotation and scale: the collision world picks up moves at every
// physics step and before every raycast (Physics::autoSyncTransforms). The object's tag and layer
// are the collider's; an object on Layers::IgnoreRaycast is not hit by raycasts.
//
// Fields may be set after AddComponent (templates fill them in after adding): the next sync
// builds the shape from whatever they hold then.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    // A trigger is a volume, not a solid: it reports OnTriggerEnter/OnTriggerExit for colliders of
    // Rigidbody objects that overlap it, and raycasts hit it only while Physics::queriesHitTriggers.
    bool isTrigger = false;

    // The Rigidbody on this object or on the nearest parent that has one; null for static geometry.
    Rigidbody* attachedRigidbody() const;

    // World-space box around the shape as of the last sync; zero-sized while the collider is not in
    // the collision world (disabled, inactive, no mesh yet).
    Bounds bounds() const;

    // Joining and leaving the collision world follow the component's enabled-and-active state;
    // leaving it ends the collider's trigger overlaps at once (OnTriggerExit, both sides).
    void OnEnable() final;
    void OnDisable() final;

protected:
    friend class PhysicsWorld;
    // True when the fields the shape is made from differ from what `body` was built with.
    virtual bool ShapeChanged(const ColliderBody& body) const = 0;
    // Builds body.shape for the current fields at body.world_scale. False when there is nothing to
    // collide with; the collider then stays out of the collision world until its fields change.
    virtual bool BuildShape(ColliderBody& body, PhysicsWorld& physics) = 0;
    // Where the shape's own origin sits in the transform's local frame.
    virtual Vector3 ShapeOrigin() const { return vec3::zero; }

private:
    std::unique_ptr<ColliderBody> body_;
    // attachedRigidbody() as last looked up, and the counts it was looked up at: trigger tests ask
    // for it for every pair in every step.
    struct RigidbodyCache {
        Rigidbody* body = nullptr;
        uint64_t parenting = UINT64_MAX;
        uint64_t bodies = UINT64_MAX;
    };
    mutable RigidbodyCache rigidbody_;
    PhysicsWorld* physics_ = nullptr;  // set while registered
    size_t registry_index_ = 0;
};

}  // namespace platform
