#pragma once
#include <array>

#include "platform/math/Math.h"
#include "platform/render/Mesh.h"

namespace platform {

// The six planes of a camera's view volume, for culling whole renderers, lights and labels before
// anything is sent to the GPU.
class Frustum {
public:
    // From a world-to-clip matrix in the OpenGL sense (clip z from -w to w).
    explicit Frustum(const Matrix4x4& view_projection);

    // Conservative: true for a box that may be partly inside.
    bool Intersects(const Bounds& world) const;
    bool IntersectsSphere(const Vector3& center, float radius) const;

    // The axis-aligned box around a local box placed by `local_to_world`.
    static Bounds Transformed(const Bounds& local, const Matrix4x4& local_to_world);

private:
    std::array<Vector4, 6> planes_;  // xyz inward normal, w offset; normalised
};

}  // namespace platform
