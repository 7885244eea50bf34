/*
 * Stateless scalar, vector and quaternion helpers that build on one another: the blends limit t
 * through Clamp01, DeltaAngle relies on Repeat, Euler combines three AngleAxis turns, and
 * RotateTowards measures with Angle and moves with Slerp. Where a function tests for degenerate
 * input, such as equal bounds or a tiny vector, it returns a fixed answer in place of dividing by
 * zero.
 */
#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace platform::Math {

float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float InverseLerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    // Also works for a falling range: a = 10, b = 0, v = 4 gives -6 / -10 = 0.6.
    return Clamp01((v - a) / (b - a));
}

float MoveTowards(float current, float target, float max_delta) {
    // Returning the target itself stops the last step from overshooting and swinging around it.
    if (std::fabs(target - current) <= max_delta) return target;
    return current + (target > current ? max_delta : -max_delta);
}

// floor rounds down, so negative input wraps upward: -30 with length 360 gives -30 + 360 = 330.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Picks the shorter way round: from 350 to 10 gives 20, from 10 to 350 gives 340 - 360 = -20.
    // Exactly opposite angles give +180.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000, and has a floor of
    // 0.000008 so that values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float max_distance) {
    Vector3 to = target - current;
    float dist = glm::length(to);
    // The zero test matters when max_distance is negative, where the first test fails and the
    // division below would be by zero.
    if (dist <= max_distance || dist == 0.0f) return target;
    return current + to / dist * max_distance;
}

float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
float Magnitude(const Vector3& v) { return glm::length(v); }

Vector3 Normalized(const Vector3& v) {
    float len = glm::length(v);
    return len > 1e-5f ? v / len : vec3::zero;
}

float Angle(const Vector3& from, const Vector3& to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, for which acos returns NaN, hence the clamp.
    return std::acos(Clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) * Rad2Deg;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
    float sq = glm::dot(normal, normal);
    if (sq < 1e-15f) return v;
    // Dividing by the squared length means the normal need not have unit length.
    return v - normal * (glm::dot(v, normal) / sq);
}

Quaternion Identity() { return Quaternion(1.0f, 0.0f, 0.0f, 0.0f); }

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * Deg2Rad, Normalized(axis));
}

Quaternion Euler(float x, float y, float z) {
    // z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(y, vec3::up) * AngleAxis(x, vec3::right) * AngleAxis(z, vec3::forward);
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 EulerAngles(const Quaternion& q) {
    // Inverse of Euler(): read the z-x-y decomposition off the rotation matrix.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; for R = Ry * Rx * Rz, element (row 1, col 2) = -sin(x).
    float sx = -m[2][1];
    float x, y, z;
    // Near x = 90 or -90 degrees, cos(x) is almost 0, and the elements that give y and z below
    // vanish with it.
    if (std::fabs(sx) < 0.99999f) {
        x = std::asin(Clamp(sx, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold z into y.
        x = sx > 0 ? PI / 2 : -PI / 2;
        // At x = 90 only y - z can be recovered, so Euler(90, 30, 10) reads back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    auto wrap = [](float rad) {
        float deg = rad * Rad2Deg;
        deg = std::fmod(deg, 360.0f);
        if (deg < 0) deg += 360.0f;
        // A tiny negative rounding error would otherwise show up as almost 360 and not as 0.
        if (deg >= 359.9999f) deg = 0.0f;
        return deg;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalized(forward);
    if (f == vec3::zero) return Identity();
    // up x forward gives right, and forward x right below gives the true up, so the given up may
    // lean without skewing the basis.
    Vector3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-10f) {
        // forward parallel to up: pick any perpendicular right axis.
        r = glm::cross(std::fabs(f.y) < 0.9f ? vec3::up : vec3::forward, f);
    }
    r = glm::normalize(r);
    Vector3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped. It is the cosine
    // of half the angle, hence the doubling below.
    float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return std::acos(std::min(d, 1.0f)) * 2.0f * Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float max_degrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; a limit beyond the angle stops at the
    // target.
    return Slerp(from, to, std::min(1.0f, max_degrees / angle));
}

}  // namespace platform::Math
