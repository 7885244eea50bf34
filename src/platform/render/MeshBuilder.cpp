/*
 * Builds one mesh out of primitives that are appended to shared arrays. Every shape goes through
 * AddVertex, which applies the current transform and keeps the four vertex arrays equally long,
 * and AddTriangle, which corrects the winding under a mirror. Cylinder, Tube and both Extrude
 * forms share Sweep, which carries a profile along a series of frames. A transform affects only
 * what is added after it. Build hands the mesh over and leaves the builder empty, with an identity
 * transform.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

namespace {

// Shorter profile edges than this are dropped: their facing is undefined.
constexpr float kMinEdge = 1e-6f;

// Append uses this for a mesh without a full set of normals. Triangles that share a vertex blend
// there, so an edge stays hard only where the source repeats its vertices.
std::vector<Vector3> NormalsFromTriangles(const Mesh& mesh) {
    // Unnormalised face normals add up weighted by triangle area, so slivers barely count.
    std::vector<Vector3> normals(mesh.vertices.size(), vec3::zero);
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        const Vector3 face =
            glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& n : normals) n = Math::Normalized(n);
    return normals;
}

// reserve() allocates exactly what it is asked for, so every primitive reserving its own few vertices
// would copy the whole mesh each time; doubling keeps hundreds of pieces linear.
template <class T>
void GrowFor(std::vector<T>& list, size_t size) {
    // With a capacity of 100, a request for 104 reserves 200, while one for 500 reserves 500.
    if (size > list.capacity()) list.reserve(std::max(size, 2 * list.capacity()));
}

// The two ends of a straight piece of the given length centred on the origin.
std::array<MeshBuilder::PathPoint, 2> AlongZ(float length) {
    return {{{{0.0f, 0.0f, -length * 0.5f}}, {{0.0f, 0.0f, length * 0.5f}}}};
}

}  // namespace

MeshBuilder::MeshBuilder(std::string name) {
    mesh_.name = std::move(name);
}

MeshBuilder& MeshBuilder::Reserve(size_t vertices, size_t indices) {
    const size_t v = mesh_.vertices.size() + vertices;
    GrowFor(mesh_.vertices, v);
    GrowFor(mesh_.normals, v);
    GrowFor(mesh_.colors, v);
    GrowFor(mesh_.uv, v);
    GrowFor(mesh_.indices, mesh_.indices.size() + indices);
    return *this;
}

// Replaces the current transform rather than stacking on it. The linear part must be invertible,
// because the normal matrix is made from its inverse.
MeshBuilder& MeshBuilder::SetTransform(const Matrix4x4& transform) {
    transform_ = transform;
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // turns the normal (1, 1, 0) into (0.5, 1, 0), which still fits the stretched surface, where
    // (2, 1, 0) would not.
    normal_matrix_ = glm::transpose(glm::inverse(linear));
    // Mirroring two axes is a rotation and leaves the determinant positive; only an odd number of
    // mirrored axes flips the winding.
    mirrored_ = glm::determinant(linear) < 0.0f;
    return *this;
}

uint32_t MeshBuilder::AddVertex(const Vector3& position, const Vector3& normal, const Vector2& uv,
                                const Color& color) {
    // The index counts from the start of the whole mesh, so it can go straight to AddTriangle.
    const auto index = static_cast<uint32_t>(mesh_.vertices.size());
    mesh_.vertices.push_back(Vector3(transform_ * Vector4(position, 1.0f)));
    const Vector3 n = normal_matrix_ * normal;
    const float squared = glm::dot(n, n);
    // A zero normal is stored as it is, since scaling it to unit length would divide by zero.
    mesh_.normals.push_back(squared > 0.0f ? n * glm::inversesqrt(squared) : n);
    mesh_.uv.push_back(uv);
    mesh_.colors.push_back(color);
    return index;
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // A mirror turns the winding inside out; swapping two corners turns it back.
    if (mirrored_) std::swap(b, c);
    mesh_.indices.push_back(a);
    mesh_.indices.push_back(b);
    mesh_.indices.push_back(c);
}

// half_u and half_v reach from the centre to the middle of two neighbouring edges. The quad gets
// four vertices of its own, so its normal is not blended with adjoining faces.
void MeshBuilder::AddQuad(const Vector3& center, const Vector3& half_u, const Vector3& half_v,
                          const Vector3& normal, const Color& color) {
    // Texture coordinates follow the size before the transform: a 4 by 2 quad runs from 0 to 4 and
    // from 0 to 2, so texture density does not depend on the quad's size.
    const float u = 2.0f * Math::Magnitude(half_u), v = 2.0f * Math::Magnitude(half_v);
    const uint32_t a = AddVertex(center - half_u - half_v, normal, {0.0f, 0.0f}, color);
    const uint32_t b = AddVertex(center + half_u - half_v, normal, {u, 0.0f}, color);
    const uint32_t c = AddVertex(center - half_u + half_v, normal, {0.0f, v}, color);
    const uint32_t d = AddVertex(center + half_u + half_v, normal, {u, v}, color);
    // The normal decides the winding, so callers may pass the half edges in either order. Box
    // relies on this to reuse the same u and v for opposite faces.
    if (glm::dot(glm::cross(half_u, half_v), normal) > 0.0f) {
        AddTriangle(a, b, c);
        AddTriangle(b, d, c);
    } else {
        AddTriangle(a, c, b);
        AddTriangle(b, c, d);
    }
}

MeshBuilder& MeshBuilder::Box(const Vector3& size, const Color& color, const Vector3& center) {
    // Six faces, each with four vertices and two triangles.
    Reserve(24, 36);
    const Vector3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes in cyclic order, so that cross(u, v) points along +axis.
        const int b = (axis + 1) % 3, c = (axis + 2) % 3;
        Vector3 n(0.0f), u(0.0f), v(0.0f);
        n[axis] = 1.0f;
        u[b] = half[b];
        v[c] = half[c];
        AddQuad(center + n * half[axis], u, v, n, color);
        AddQuad(center - n * half[axis], u, v, -n, color);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Quad(const Vector2& size, const Color& color) {
    Reserve(4, 6);
    // The cross product of these half edges is +Z while the normal is the opposite way, so AddQuad
    // takes its reversed winding.
    AddQuad(vec3::zero, {size.x * 0.5f, 0.0f, 0.0f}, {0.0f, size.y * 0.5f, 0.0f}, vec3::back, color);
    return *this;
}

// The points run counter-clockwise from (radius, 0), and the first is not repeated at the end;
// users of the ring close it themselves. Four segments give (r, 0), (0, r), (-r, 0) and (0, -r),
// within rounding.
std::vector<Vector2> MeshBuilder::Circle(float radius, int segments) {
    if (segments < 3) {
        Log::Warning("MeshBuilder: a circle needs at least 3 segments, not " + std::to_string(segments));
        segments = 3;
    }
    std::vector<Vector2> ring(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * Math::PI * static_cast<float>(i) / static_cast<float>(segments);
        ring[static_cast<size_t>(i)] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    return ring;
}

// Draws a fan around a centre vertex on the axis. The rim vertices are new ones rather than those
// of the side wall, because their normals point along the axis.
void MeshBuilder::AddCap(std::span<const Vector2> ring, float z, bool facing_forward, const Color& color) {
    const Vector3 normal = facing_forward ? vec3::forward : vec3::back;
    const uint32_t center = AddVertex({0.0f, 0.0f, z}, normal, {0.0f, 0.0f}, color);
    for (const Vector2& p : ring) AddVertex({p, z}, normal, p, color);
    const auto n = static_cast<uint32_t>(ring.size());
    // The modulo closes the fan: with the centre at index 10 and four rim points, the last
    // triangle joins 14 back to 11.
    for (uint32_t i = 0; i < n; ++i) {
        // A counter-clockwise ring walked in order winds toward +Z.
        const uint32_t here = center + 1 + i, next = center + 1 + (i + 1) % n;
        if (facing_forward)
            AddTriangle(center, here, next);
        else
            AddTriangle(center, next, here);
    }
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float length, int segments, const Color& color) {
    const std::vector<Vector2> ring = Circle(radius, segments);
    const auto ends = AlongZ(length);
    Extrude(ring, true, ends, color);
    // Sized by the ring rather than by segments, which Circle may have raised to 3. Each cap needs
    // a centre plus the rim, and one triangle per rim point.
    Reserve(2 * (ring.size() + 1), 6 * ring.size());
    AddCap(ring, -length * 0.5f, false, color);
    AddCap(ring, length * 0.5f, true, color);
    return *this;
}

MeshBuilder& MeshBuilder::Tube(float radius, float length, int segments, const Color& color) {
    std::vector<Vector2> ring = Circle(radius, segments);
    // Sweep faces each edge to its right-hand side, which is outward on a counter-clockwise ring.
    // Reversing the ring turns the wall inward, to be seen from inside.
    std::reverse(ring.begin(), ring.end());
    const auto ends = AlongZ(length);
    return Extrude(ring, true, ends, color);
}

// Places the profile in each frame's XY plane and joins neighbouring rings with quads. Each
// profile edge has its own two vertices per ring, so corners of the profile stay hard. The frames'
// +Z should run along the path, or the winding and the normals disagree.
template <class FrameAt>
void MeshBuilder::Sweep(std::span<const Vector2> profile, bool closed, size_t rings, FrameAt frame_at,
                        const Color& color) {
    if (profile.size() < 2 || rings < 2) {
        Log::Warning("MeshBuilder '" + mesh_.name +
                     "': an extrusion needs two profile points and two path points");
        return;
    }
    const size_t edges = closed ? profile.size() : profile.size() - 1;
    auto edge_end = [&](size_t e) { return profile[(e + 1) % profile.size()]; };
    // This must count exactly the edges that the ring loop keeps: the stride comes from it, and a
    // mismatch would join the wrong vertices.
    size_t live = 0;
    for (size_t e = 0; e < edges; ++e)
        if (glm::length(edge_end(e) - profile[e]) > kMinEdge) ++live;
    // A closed profile of four edges over three rings takes 24 vertices and 48 indices.
    Reserve(2 * live * rings, 6 * live * (rings - 1));

    const auto base = static_cast<uint32_t>(mesh_.vertices.size());
    Vector3 previous(0.0f);
    float along = 0.0f;
    for (size_t i = 0; i < rings; ++i) {
        const PathPoint frame = frame_at(i);
        // Lengthwise texture coordinates add up the distance between path positions, so uneven
        // ring spacing does not stretch the texture.
        if (i > 0) along += Math::Distance(previous, frame.position);
        previous = frame.position;
        float around = 0.0f;
        for (size_t e = 0; e < edges; ++e) {
            const Vector2 p0 = profile[e], p1 = edge_end(e);
            const float edge = glm::length(p1 - p0);
            // Skipped before the division below, which needs a length above zero.
            if (edge <= kMinEdge) continue;
            // The edge direction turned a quarter clockwise: its right-hand side.
            const Vector2 facing = Vector2(p1.y - p0.y, p0.x - p1.x) / edge;
            const Vector3 normal = frame.rotation * Vector3(facing, 0.0f);
            AddVertex(frame.position + frame.rotation * Vector3(p0, 0.0f), normal, {around, along}, color);
            // On a closed profile the last edge ends at the full perimeter instead of wrapping to
            // 0, which would squeeze the texture backwards across that edge.
            AddVertex(frame.position + frame.rotation * Vector3(p1, 0.0f), normal, {around + edge, along},
                      color);
            around += edge;
        }
    }
    const auto stride = static_cast<uint32_t>(2 * live);
    for (uint32_t i = 0; i + 1 < rings; ++i) {
        for (uint32_t k = 0; k < live; ++k) {
            // With base 0 and four live edges the stride is 8, so ring 1, edge 2 uses 12 and 13,
            // joined to 20 and 21 on the next ring.
            const uint32_t a0 = base + i * stride + 2 * k, b0 = a0 + 1;
            const uint32_t a1 = a0 + stride, b1 = a1 + 1;
            // The profile edge crossed with the path direction gives the edge's right-hand side,
            // matching the normals above.
            AddTriangle(a0, b0, a1);
            AddTriangle(b0, b1, a1);
        }
    }
}

MeshBuilder& MeshBuilder::Extrude(std::span<const Vector2> profile, bool closed,
                                  std::span<const PathPoint> path, const Color& color) {
    Sweep(
        profile, closed, path.size(), [&](size_t i) { return path[i]; }, color);
    return *this;
}

MeshBuilder& MeshBuilder::Extrude(std::span<const Vector2> profile, bool closed,
                                  std::span<const Vector3> path, const Vector3& up, const Color& color) {
    // An empty path only needs a harmless value here, as Sweep returns before asking for a frame.
    const size_t last = path.empty() ? 0 : path.size() - 1;
    auto frame_at = [&](size_t i) {
        // Central differences inside the path, one-sided at its ends.
        const Vector3 tangent = path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0];
        // At a bend the ring turns partway: on (0, 0, 0), (0, 0, 2), (2, 0, 2) the middle tangent
        // is (2, 0, 2), halfway between both legs.
        return PathPoint{path[i], Math::LookRotation(tangent, up)};
    };
    Sweep(profile, closed, path.size(), frame_at, color);
    return *this;
}

MeshBuilder& MeshBuilder::Append(const Mesh& mesh, const Matrix4x4& transform) {
    const Matrix4x4 outer = transform_;
    // Points pass through the given transform first and then through the builder's own, which is
    // put back at the end.
    SetTransform(outer * transform);
    std::vector<Vector3> made;
    // An array whose length differs from the vertex count is treated as absent, which keeps the
    // lookups below in range.
    const bool has_normals = mesh.normals.size() == mesh.vertices.size();
    if (!has_normals) made = NormalsFromTriangles(mesh);
    const std::vector<Vector3>& normals = has_normals ? mesh.normals : made;
    const bool has_colors = mesh.colors.size() == mesh.vertices.size();
    const bool has_uv = mesh.uv.size() == mesh.vertices.size();

    Reserve(mesh.vertices.size(), mesh.indices.size());
    // Taken before any vertex is added; it shifts the source's indices past what the builder
    // already holds.
    const auto base = static_cast<uint32_t>(mesh_.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        AddVertex(mesh.vertices[i], normals[i], has_uv ? mesh.uv[i] : Vector2(0.0f),
                  has_colors ? mesh.colors[i] : Color::white());
    }
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        AddTriangle(base + mesh.indices[i], base + mesh.indices[i + 1], base + mesh.indices[i + 2]);
    SetTransform(outer);
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
    // Growth by doubling leaves up to half of each array unused, and a mesh lives as long as its
    // scene: a third of the meshes' memory, gone for one copy of each array.
    mesh_.vertices.shrink_to_fit();
    mesh_.normals.shrink_to_fit();
    mesh_.colors.shrink_to_fit();
    mesh_.uv.shrink_to_fit();
    mesh_.indices.shrink_to_fit();
    auto built = std::make_shared<Mesh>(std::move(mesh_));
    // A moved-from mesh has no dependable contents, so a new one replaces it; the name carries
    // over to the next Build.
    mesh_ = Mesh{};
    mesh_.name = built->name;
    SetTransform(Matrix4x4(1.0f));
    return built;
}

}  // namespace platform
