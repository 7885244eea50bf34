/*
 * Gives each collider its own scaled wrapper around triangles shared through PhysicsWorld. A sync
 * rebuilds the wrapper when the mesh, its version or the world scale differs from what the body
 * recorded.
 */
#include "platform/physics/MeshCollider.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "platform/physics/ColliderBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriangleMeshShape.h"

namespace platform {

bool MeshCollider::ShapeChanged(const ColliderBody& body) const {
    return body.mesh != sharedMesh || (sharedMesh && body.mesh_version != sharedMesh->version);
}

bool MeshCollider::BuildShape(ColliderBody& body, PhysicsWorld& physics) {
    body.kind = ColliderBody::Kind::Mesh;
    // Recorded even when the build fails below, so a bad mesh is not rebuilt, or warned about, at
    // every sync.
    body.mesh = sharedMesh;
    body.mesh_version = sharedMesh ? sharedMesh->version : 0;
    body.triangles = physics.SharedTriangleMesh(sharedMesh, *this);
    body.shape.reset();
    const Vector3& s = body.world_scale;
    // A zero scale flattens the mesh to nothing Bullet can invert for its rays.
    if (!body.triangles || s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return false;
    body.shape = std::make_unique<btScaledBvhTriangleMeshShape>(&body.triangles->shape(), ToBullet(s));
    return true;
}

}  // namespace platform
