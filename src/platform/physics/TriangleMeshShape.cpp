/*
 * Turns a mesh into a Bullet triangle shape: Build checks the data, copies it into the object's
 * own arrays, describes those arrays to Bullet and builds the tree over them. Bullet holds raw
 * pointers into the copies, so they must not be resized once the shape exists. IsFrom tells
 * whether a shape still matches a mesh, and Corners reads triangles back from the same copies.
 */
#include "platform/physics/TriangleMeshShape.h"

#include <cmath>

namespace platform {

namespace {
// Quantized trees address triangles with 21 bits; bigger meshes take the plain tree.
constexpr size_t kMaxQuantizedTriangles = size_t{1} << 21;
}  // namespace

TriangleMeshShape::~TriangleMeshShape() {
    // The shape refers to the array, and the array to our vectors.
    shape_.reset();
    array_.reset();
}

std::shared_ptr<TriangleMeshShape> TriangleMeshShape::Build(const std::shared_ptr<const Mesh>& mesh,
                                                            std::string* problem) {
    if (!mesh || mesh->indices.size() < 3) return nullptr;
    const size_t vertex_count = mesh->vertices.size();
    // Not fatal: 8 indices still give a shape of 2 triangles, so a filled problem alone doesn't
    // mean failure. The ignored indices must still pass the range check below.
    if (mesh->indices.size() % 3 != 0 && problem)
        *problem = "has " + std::to_string(mesh->indices.size()) +
                   " indices, not a multiple of 3; the last " + std::to_string(mesh->indices.size() % 3) +
                   " are ignored";
    for (uint32_t index : mesh->indices) {
        if (index >= vertex_count) {
            if (problem)
                *problem = "has index " + std::to_string(index) + " but only " +
                           std::to_string(vertex_count) + " vertices";
            return nullptr;
        }
    }
    for (const Vector3& v : mesh->vertices) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            if (problem) *problem = "has a vertex that is not a finite number";
            return nullptr;
        }
    }

    // The private constructor rules out make_shared.
    std::shared_ptr<TriangleMeshShape> out(new TriangleMeshShape());
    out->source_ = mesh;
    out->version_ = mesh->version;
    out->vertices_.reserve(vertex_count * 3);
    for (const Vector3& v : mesh->vertices) out->vertices_.insert(out->vertices_.end(), {v.x, v.y, v.z});
    const size_t triangle_count = mesh->indices.size() / 3;
    out->indices_.assign(mesh->indices.begin(), mesh->indices.begin() + triangle_count * 3);

    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(triangle_count);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(out->indices_.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(vertex_count);
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(out->vertices_.data());
    part.m_vertexStride = 3 * sizeof(btScalar);
    part.m_indexType = PHY_INTEGER;
    // The copies are btScalar, so the declared type has to follow how Bullet's scalar is defined.
    part.m_vertexType = sizeof(btScalar) == sizeof(float) ? PHY_FLOAT : PHY_DOUBLE;
    out->array_ = std::make_unique<btTriangleIndexVertexArray>();
    out->array_->addIndexedMesh(part, PHY_INTEGER);
    // The constructor builds the tree at once, so the array must already hold its part. Exactly
    // 2097152 triangles already take the plain tree.
    out->shape_ =
        std::make_unique<btBvhTriangleMeshShape>(out->array_.get(), triangle_count < kMaxQuantizedTriangles);
    return out;
}

bool TriangleMeshShape::IsFrom(const Mesh& mesh) const {
    // Once the source mesh is gone, lock gives null, which never equals a live mesh's address.
    auto source = source_.lock();
    return source.get() == &mesh && version_ == mesh.version;
}

void TriangleMeshShape::Corners(int index, btVector3& a, btVector3& b, btVector3& c) const {
    auto corner = [&](int k) {
        // Index 2 with k 1 reads indices_[7]; if that holds 5, the corner starts at vertices_[15].
        // The index isn't checked here.
        const btScalar* v = &vertices_[static_cast<size_t>(indices_[static_cast<size_t>(index) * 3 + k]) * 3];
        return btVector3(v[0], v[1], v[2]);
    };
    a = corner(0);
    b = corner(1);
    c = corner(2);
}

}  // namespace platform
