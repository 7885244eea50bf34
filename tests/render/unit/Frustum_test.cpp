// Culling volumes: which boxes and spheres a camera may see, and boxes carried through transforms.
#include "platform/gl/Frustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

using platform::Bounds;
using platform::Frustum;
using platform::Matrix4x4;
using platform::Vector3;

namespace {

// An eye at the origin looking down -Z (the GL sense), 90 degrees wide, from 1 to 100.
Frustum Eye() {
    return Frustum(glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f));
}

Bounds Cube(const Vector3& center, float half) {
    return {center - Vector3(half), center + Vector3(half)};
}

TEST(FrustumBoxes, KeepsWhatIsInsideOrStraddlingAndDropsWhatIsOutside) {
    const Frustum view = Eye();
    EXPECT_TRUE(view.Intersects(Cube({0, 0, -10}, 1)));
    EXPECT_TRUE(view.Intersects(Cube({10.5f, 0, -10}, 1))) << "straddles the right plane";
    EXPECT_FALSE(view.Intersects(Cube({13, 0, -10}, 1))) << "right of the view";
    EXPECT_FALSE(view.Intersects(Cube({0, 0, 10}, 1))) << "behind the eye";
    EXPECT_FALSE(view.Intersects(Cube({0, 0, -0.2f}, 0.5f))) << "before the near plane";
    EXPECT_FALSE(view.Intersects(Cube({0, 0, -110}, 5))) << "beyond the far plane";
    EXPECT_TRUE(view.Intersects(Cube({0, 0, 0}, 500))) << "around the whole view";
}

TEST(FrustumSpheres, CountsReachAcrossAPlane) {
    const Frustum view = Eye();
    EXPECT_TRUE(view.IntersectsSphere({0, 0, 5}, 6.0f)) << "behind, but reaching past the near plane";
    EXPECT_FALSE(view.IntersectsSphere({0, 0, 5}, 4.0f));
    EXPECT_FALSE(view.IntersectsSphere({30, 0, -10}, 5.0f));
}

TEST(FrustumTransformed, BoundsARotatedScaledMovedBox) {
    const Bounds unit = Cube({0, 0, 0}, 1);
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), Vector3(5, 0, 0));
    m = glm::rotate(m, glm::radians(45.0f), Vector3(0, 1, 0));
    m = glm::scale(m, Vector3(2, 1, 1));
    const Bounds b = Frustum::Transformed(unit, m);
    // Half extents of 2 and 1 along the turned axes reach (2 + 1) / sqrt(2) along x and along z.
    const float reach = (2.0f + 1.0f) * std::sqrt(0.5f);
    EXPECT_NEAR(b.min.x, 5.0f - reach, 1e-4f);
    EXPECT_NEAR(b.max.x, 5.0f + reach, 1e-4f);
    EXPECT_NEAR(b.min.z, -reach, 1e-4f);
    EXPECT_NEAR(b.max.y, 1.0f, 1e-4f);
}

}  // namespace
