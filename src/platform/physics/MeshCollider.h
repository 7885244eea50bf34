#pragma once
#include <memory>

#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"

namespace platform {

// Static triangle geometry (platforms, tunnel walls, ground) from a Mesh in the object's local
// frame, scaled with the transform. Triangles are two-sided for raycasts. The Bullet shape and its
// tree are built once per mesh and `version` and shared by every collider using that mesh; bump the
// mesh's version after editing it. Without a mesh (or with an empty one) the collider hits nothing;
// a mesh with bad indices gets a warning naming the object and is left out.
class MeshCollider : public Collider {
public:
    std::shared_ptr<const Mesh> sharedMesh;

protected:
    bool ShapeChanged(const ColliderBody& body) const override;
    bool BuildShape(ColliderBody& body, PhysicsWorld& physics) override;
};

}  // namespace platform
