#include "platform/gl/Frustum.h"

#include <cmath>

namespace platform {

Frustum::Frustum(const Matrix4x4& m) {
    // Each plane is the last row of the matrix plus or minus one of the others (GLM stores columns).
    const auto row = [&m](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const Vector4 w = row(3);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = w + row(axis);
        planes_[2 * axis + 1] = w - row(axis);
    }
    for (Vector4& p : planes_) p /= glm::length(Vector3(p));
}

bool Frustum::Intersects(const Bounds& world) const {
    for (const Vector4& p : planes_) {
        // The corner furthest along the plane's normal; if even it is outside, the box is.
        const Vector3 corner(p.x >= 0.0f ? world.max.x : world.min.x, p.y >= 0.0f ? world.max.y : world.min.y,
                             p.z >= 0.0f ? world.max.z : world.min.z);
        if (glm::dot(Vector3(p), corner) + p.w < 0.0f) return false;
    }
    return true;
}

bool Frustum::IntersectsSphere(const Vector3& center, float radius) const {
    for (const Vector4& p : planes_)
        if (glm::dot(Vector3(p), center) + p.w < -radius) return false;
    return true;
}

Bounds Frustum::Transformed(const Bounds& local, const Matrix4x4& m) {
    // Centre and half extent through the matrix: the extent picks up |m| per axis, which bounds the
    // rotated box exactly without visiting its eight corners.
    const Vector3 center = Vector3(m * Vector4(local.center(), 1.0f));
    const Vector3 half = local.size() * 0.5f;
    Vector3 extent(0.0f);
    for (int col = 0; col < 3; ++col)
        for (int r = 0; r < 3; ++r) extent[r] += std::fabs(m[col][r]) * half[col];
    return {center - extent, center + extent};
}

}  // namespace platform
