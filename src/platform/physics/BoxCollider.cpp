#include "platform/physics/BoxCollider.h"

#include "platform/physics/ColliderBody.h"

namespace platform {

bool BoxCollider::ShapeChanged(const ColliderBody& body) const {
    return body.box_center != center || body.box_size != size;
}

bool BoxCollider::BuildShape(ColliderBody& body, PhysicsWorld&) {
    body.kind = ColliderBody::Kind::Box;
    body.box_center = center;
    body.box_size = size;
    // A mirrored box is the same box.
    body.half_extents = ToBullet(glm::abs(size * body.world_scale) * 0.5f);
    // btBoxShape scales its margin down for thin boxes, so flat ones stay exact.
    body.shape = std::make_unique<btBoxShape>(body.half_extents);
    return true;
}

}  // namespace platform
