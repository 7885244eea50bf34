#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace platform {

// Procedural geometry for content: boxes, quads, cylinders, tubes and profiles swept along paths,
// gathered into one mesh. Each face (and each profile edge) gets vertices of its own, so normals stay
// flat across the edges: the game's low-poly look, and no smoothing pass at start-up. Texture
// coordinates are in metres, so a tiling texture keeps its scale from piece to piece. Vertices go
// straight into the mesh's arrays; nothing is allocated per vertex.
class MeshBuilder {
public:
    // One cross-section of an extrusion: the profile's x runs along rotation × right, its y along
    // rotation × up, and the path goes on along rotation × forward.
    struct PathPoint {
        Vector3 position{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    explicit MeshBuilder(std::string name = "Mesh");

    MeshBuilder& Reserve(size_t vertices, size_t indices);
    // Places everything added afterwards within the mesh. A mirroring transform keeps the faces
    // facing the way their normals say.
    MeshBuilder& SetTransform(const Matrix4x4& transform);

    MeshBuilder& Box(const Vector3& size, const Color& color = Color::white(),
                     const Vector3& center = vec3::zero);
    // In the XY plane, centred on the origin, facing -Z (toward a viewer who looks along +Z), with
    // texture u along +X so a sign reads the right way round.
    MeshBuilder& Quad(const Vector2& size, const Color& color = Color::white());
    // Closed, around the Z axis, centred on the origin; `segments` of at least 3.
    MeshBuilder& Cylinder(float radius, float length, int segments, const Color& color = Color::white());
    // Like Cylinder but open at both ends and facing its axis: seen from inside, as a tunnel is.
    MeshBuilder& Tube(float radius, float length, int segments, const Color& color = Color::white());

    // Sweeps a profile along a path. Each profile edge faces to its right when walking from one point
    // to the next (x right, y up), so a counter-clockwise closed profile faces outward and a clockwise
    // one inward; `closed` also joins the last point to the first. Needs two points of each.
    MeshBuilder& Extrude(std::span<const Vector2> profile, bool closed, std::span<const PathPoint> path,
                         const Color& color = Color::white());
    // The same with each cross-section looking along the path there and keeping `up` as its up.
    MeshBuilder& Extrude(std::span<const Vector2> profile, bool closed, std::span<const Vector3> path,
                         const Vector3& up = vec3::up, const Color& color = Color::white());

    // Copies a mesh placed by `transform` (within this builder's own transform). A mesh without
    // colours reads as white, without texture coordinates as zero; missing normals are made from its
    // triangles.
    MeshBuilder& Append(const Mesh& mesh, const Matrix4x4& transform = Matrix4x4(1.0f));

    const Mesh& mesh() const { return mesh_; }
    // Hands the mesh over; the builder starts again empty, with the same name and no transform.
    std::shared_ptr<Mesh> Build();

    // `segments` points on a circle, counter-clockwise from +X: a closed profile facing outward.
    static std::vector<Vector2> Circle(float radius, int segments);

private:
    uint32_t AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv, const Color& color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // A rectangle center ± half_u ± half_v facing `normal`, texture u along half_u.
    void AddQuad(const Vector3& center, const Vector3& half_u, const Vector3& half_v, const Vector3& normal,
                 const Color& color);
    // A disc of the ring at height z, facing +Z or -Z.
    void AddCap(std::span<const Vector2> ring, float z, bool facing_forward, const Color& color);
    template <class FrameAt>
    void Sweep(std::span<const Vector2> profile, bool closed, size_t rings, FrameAt frame_at,
               const Color& color);

    Mesh mesh_;
    Matrix4x4 transform_{1.0f};
    glm::mat3 normal_matrix_{1.0f};
    bool mirrored_ = false;
};

}  // namespace platform
