#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/core/World.h"
#include "platform/physics/ColliderBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

Collider::Collider() : body_(std::make_unique<ColliderBody>()) {
    body_->object.setUserPointer(this);
}

Collider::~Collider() {
    // Normally OnDisable has unregistered us already; this covers a component freed some other way.
    // Its neighbours may be half torn down, so no exit hooks are called from here.
    if (physics_) physics_->Remove(*this, false);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The answer can only change when some object gets a new parent or a Rigidbody comes or goes.
    const uint64_t parenting = gameObject()->world().parentingCount();
    const uint64_t bodies = Rigidbody::generation();
    if (rigidbody_.parenting != parenting || rigidbody_.bodies != bodies)
        rigidbody_ = {GetComponentInParent<Rigidbody>(), parenting, bodies};
    return rigidbody_.body;
}

Bounds Collider::bounds() const {
    if (!body_->in_world || !body_->shape) return {};
    btVector3 lo, hi;
    body_->shape->getAabb(body_->object.getWorldTransform(), lo, hi);
    return {FromBullet(lo), FromBullet(hi)};
}

void Collider::OnEnable() {
    // Awake would be too early to read world transforms, and an inactive object's colliders must not
    // exist for queries: enabling is the one moment that is always right.
    gameObject()->world().Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    if (physics_) physics_->Remove(*this, true);
}

}  // namespace platform
