#pragma once
// Internal to src/platform/physics (Bullet types).
#include <btBulletCollisionCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace platform {

// A Mesh's triangles as Bullet's static triangle-mesh shape with its bounding-volume tree. Built once
// per mesh and version and shared by every MeshCollider using that mesh (tunnel pieces repeat).
// The vertices and indices are copied: Bullet keeps pointers into them, and the game may edit its
// Mesh (bumping `version`) at any time.
class TriangleMeshShape {
public:
    // Null when the mesh has no triangles, or (with `problem` set) when its data is unusable.
    static std::shared_ptr<TriangleMeshShape> Build(const std::shared_ptr<const Mesh>& mesh,
                                                    std::string* problem);

    TriangleMeshShape(const TriangleMeshShape&) = delete;
    TriangleMeshShape& operator=(const TriangleMeshShape&) = delete;
    ~TriangleMeshShape();

    // Built from this very mesh (not a later one at the same address) at its current version.
    bool IsFrom(const Mesh& mesh) const;
    btBvhTriangleMeshShape& shape() const { return *shape_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
    // The corners of triangle `index` in the mesh's own frame.
    void Corners(int index, btVector3& a, btVector3& b, btVector3& c) const;

private:
    TriangleMeshShape() = default;

    std::weak_ptr<const Mesh> source_;
    uint32_t version_ = 0;
    std::vector<btScalar> vertices_;
    std::vector<int> indices_;
    std::unique_ptr<btTriangleIndexVertexArray> array_;
    std::unique_ptr<btBvhTriangleMeshShape> shape_;
};

}  // namespace platform
