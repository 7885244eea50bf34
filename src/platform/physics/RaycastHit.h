#pragma once
#include "platform/math/Math.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

// What a raycast hit. After a miss: collider null, distance 0, point and normal zero.
struct RaycastHit {
    Vector3 point{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Vector3 normal{0.0f};  // surface normal at the point, facing the ray's origin

    // The Rigidbody the collider belongs to, or null.
    Rigidbody* rigidbody() const;
    // The transform of that Rigidbody when there is one, else the collider's own; null after a miss.
    Transform* transform() const;
};

}  // namespace platform
