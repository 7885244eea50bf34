#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

namespace platform {

struct Bounds {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
};

// Triangle mesh data in the owner's local frame. Shared between renderers and colliders; the
// window backend uploads it once and keys its GPU copy by the mesh's address and `version`.
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // per vertex; may be empty (the renderer then shades flat)
    std::vector<Color> colors;     // per vertex; may be empty (white)
    std::vector<Vector2> uv;       // per vertex; may be empty
    // Three per triangle. A triangle (a, b, c) faces along cross(b - a, c - a), the side its normals
    // point to; MeshBuilder keeps the two in line, and the backend culls by it.
    std::vector<uint32_t> indices;
    uint32_t version = 0;  // bump after editing so GPU copies refresh

    size_t TriangleCount() const { return indices.size() / 3; }
    Bounds ComputeBounds() const {
        Bounds b;
        if (vertices.empty()) return b;
        b.min = b.max = vertices.front();
        for (const Vector3& v : vertices) {
            b.min = glm::min(b.min, v);
            b.max = glm::max(b.max, v);
        }
        return b;
    }
};

}  // namespace platform
