// Euler order, look rotations and the scalar helpers game code leans on.
#include <gtest/gtest.h>

#include "platform/math/Math.h"

using namespace platform;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathEuler, AppliesZThenXThenY) {
    // Pitch down 90 then yaw 90: forward ends pointing down regardless of yaw order mistakes,
    // so test the up axis, which tells the orders apart.
    Quaternion q = Math::Euler(90, 90, 0);
    ExpectNear(q * vec3::forward, {0, -1, 0});
    // Pitch turns up into forward and yaw then turns forward into right. Yaw applied first would
    // leave up unchanged, and the pitch would end at forward.
    ExpectNear(q * vec3::up, {1, 0, 0});
    Quaternion roll_then_yaw = Math::Euler(0, 90, 90);
    // Roll takes right to up, which yaw leaves alone; the other order would end at back.
    ExpectNear(roll_then_yaw * vec3::right, {0, 1, 0});
}

// Compares rotations, not angles, because different Euler triples can describe the same rotation.
// Only the last check pins the angles themselves.
TEST(MathEuler, RoundTripsThroughAngles) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 180, 5}, {45, 270, 0}, {0, 0, 200}, {80, 10, 10}};
    for (const Vector3& e : cases) {
        Quaternion q = Math::Euler(e);
        Quaternion back = Math::Euler(Math::EulerAngles(q));
        EXPECT_LT(Math::Angle(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
    }
    ExpectNear(Math::EulerAngles(Math::Euler(10, 20, 30)), {10, 20, 30});
}

TEST(MathLook, LookRotationPointsForwardAndKeepsUp) {
    // The directions need not have unit length, and {0, 1, 0} is parallel to the default up, where
    // up alone cannot settle the roll. A zero direction gives the identity.
    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}, {0.2f, -1, 0}};
    for (const Vector3& d : dirs) {
        Quaternion q = Math::LookRotation(d);
        ExpectNear(q * vec3::forward, Math::Normalized(d));
    }
    ExpectNear(Math::LookRotation({1, 0, 0}) * vec3::up, {0, 1, 0});
    EXPECT_EQ(Math::LookRotation(vec3::zero), Math::Identity());
}

TEST(MathScalar, ClampLerpMoveTowards) {
    EXPECT_FLOAT_EQ(Math::Clamp(5.0f, 1.0f, 8.0f), 5.0f);
    EXPECT_FLOAT_EQ(Math::Clamp(0.2f, 1.0f, 8.0f), 1.0f);
    EXPECT_FLOAT_EQ(Math::Clamp(9.0f, 1.0f, 8.0f), 8.0f);
    // Lerp limits its factor to 1, so 1.5 stops at the end value instead of reaching 15.
    EXPECT_FLOAT_EQ(Math::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Math::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // A step longer than the remaining distance lands on the target: 9 + 3 would overshoot to 12.
    EXPECT_FLOAT_EQ(Math::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    ExpectNear(Math::MoveTowards(Vector3{0, 0, 0}, Vector3{0, 0, 10}, 4.0f), {0, 0, 4});
    ExpectNear(Math::MoveTowards(Vector3{0, 0, 0}, Vector3{0, 0, 1}, 4.0f), {0, 0, 1});
}

TEST(MathSlerp, HalfwayAndClamped) {
    Quaternion a = Math::Identity();
    Quaternion b = Math::Euler(0, 90, 0);
    EXPECT_NEAR(Math::Angle(a, Math::Slerp(a, b, 0.5f)), 45.0f, 0.01f);
    // The factor is clamped here too; going on past `b` would end at 180 degrees, 90 away from it.
    EXPECT_NEAR(Math::Angle(b, Math::Slerp(a, b, 2.0f)), 0.0f, 0.01f);
}

}  // namespace
