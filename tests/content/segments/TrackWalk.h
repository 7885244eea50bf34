#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

// Walks a track from a probe start marker the way the way-point tool does: a downward ray of twice
// the probe height meets the bed, side rays from just above it meet the rails, the midpoint is kept
// and the probe steps on one unit along the track. It is stricter than the tool about one thing: a
// side ray that meets nothing ends the walk, where the tool could average a zero point in.
struct TrackWalk {
    // World positions, one unit apart.
    std::vector<platform::Vector3> points;
    // Why the walk ended.
    std::string end;
    // The bed the walk stayed on.
    const platform::GameObject* bed = nullptr;
    // What the side rays met at the first point, and how far from the middle.
    const platform::GameObject* left_rail = nullptr;
    const platform::GameObject* right_rail = nullptr;
    float left_gap = 0.0f, right_gap = 0.0f;

    float Length() const { return points.empty() ? 0.0f : static_cast<float>(points.size() - 1); }
    // Ended where the bed ends (alone) or where the next segment's bed begins (in a line), not
    // because the rails were out of reach.
    bool EndedAtBedEnd() const { return end == "No collider" || end == "Wrong collider"; }

    static TrackWalk From(const platform::Transform& marker) {
        using platform::vec3::up;
        constexpr float kHeight = 1.0f, kLift = 0.01f, kWidth = 5.0f;
        TrackWalk walk;
        platform::RaycastHit hit;
        if (!platform::Physics::Raycast(marker.position(), platform::vec3::down, 4.0f * kHeight, hit)) {
            walk.end = "No bed below the marker";
            return walk;
        }
        walk.bed = hit.collider->gameObject();
        auto measure = [&](const platform::Vector3& probe, const platform::Vector3& right, bool first,
                           platform::Vector3& middle) -> std::string {
            platform::RaycastHit down, left_hit, right_hit;
            if (!platform::Physics::Raycast(probe, platform::vec3::down, 2.0f * kHeight, down))
                return "No collider";
            if (down.collider->gameObject() != walk.bed) return "Wrong collider";
            const platform::Vector3 lifted = down.point + up * kLift;
            if (!platform::Physics::Raycast(lifted, right, kWidth, right_hit))
                return "Right rail out of reach";
            if (!platform::Physics::Raycast(lifted, -right, kWidth, left_hit))
                return "Left rail out of reach";
            if (first) {
                walk.right_rail = right_hit.collider->gameObject();
                walk.left_rail = left_hit.collider->gameObject();
                walk.right_gap = right_hit.distance;
                walk.left_gap = left_hit.distance;
            }
            middle = (left_hit.point + right_hit.point) * 0.5f - up * kLift;
            return "";
        };
        platform::Vector3 probe = marker.position();
        platform::Vector3 forward = marker.forward();
        platform::Vector3 middle;
        walk.end = measure(probe, marker.right(), true, middle);
        if (!walk.end.empty()) return walk;
        walk.points.push_back(middle);
        probe += forward;
        constexpr int kMaxPoints = 10001;
        while (walk.points.size() < kMaxPoints) {
            const platform::Quaternion facing = platform::Math::LookRotation(forward, up);
            walk.end = measure(probe, facing * platform::vec3::right, false, middle);
            if (!walk.end.empty()) return walk;
            forward = platform::Math::Normalized(middle - walk.points.back());
            walk.points.push_back(middle);
            probe = middle + up * kHeight + forward;
        }
        walk.end = "Overflow";
        return walk;
    }
};
