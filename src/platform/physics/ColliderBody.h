#pragma once
// Internal to src/platform/physics: it pulls in Bullet, so game code never includes it.
#include <btBulletCollisionCommon.h>

#include <memory>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace platform {

class TriangleMeshShape;

// The Bullet side of one Collider: its collision object, its shape, and the inputs both were made
// from, so a sync can tell cheaply whether anything has to be handed to Bullet again.
struct ColliderBody {
    enum class Kind { None, Box, Mesh };

    // What a sync compares for every collider comes first, within one cache line; the Bullet side
    // below is touched only for colliders that changed.
    Kind kind = Kind::None;
    bool built = false;     // BuildShape has run for the current inputs
    bool in_world = false;  // object is in the Bullet world
    Vector3 world_scale{1.0f};
    // BoxCollider: the fields it was built from.
    Vector3 box_center{0.0f};
    Vector3 box_size{0.0f};
    // MeshCollider: the mesh it was built from (kept alive so its address cannot be reused while we
    // compare against it).
    uint32_t mesh_version = 0;
    std::shared_ptr<const Mesh> mesh;

    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;       // null while there is nothing to collide with
    btVector3 half_extents{0, 0, 0};               // BoxCollider: half extents in world units
    std::shared_ptr<TriangleMeshShape> triangles;  // MeshCollider: the triangles Bullet tests
};

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

}  // namespace platform
