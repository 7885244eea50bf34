#pragma once
#include <functional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/MeshBuilder.h"

// A line along a track in a segment's frame, kept as poses sampled along it: each looks along the
// line, with its right axis level (no roll). Paths are built from pieces whose ends are level, so a
// segment's keys differ by yaw alone and the line generator's joins through Euler differences are
// exact.
class TrackPath {
public:
    struct Pose {
        platform::Vector3 position{0.0f};
        platform::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        // Along the path from its first pose.
        float distance = 0.0f;

        platform::Vector3 Right() const { return rotation * platform::vec3::right; }
        platform::Vector3 Forward() const { return rotation * platform::vec3::forward; }
        // A point given in this pose's frame (x right, y up, z forward).
        platform::Vector3 Apply(const platform::Vector3& local) const { return position + rotation * local; }
        platform::Matrix4x4 Matrix() const;
        // The same place looking the other way.
        Pose TurnedRound() const;
        // Turned half round about the vertical line through `axis`: where a layout that is the same
        // seen from either end has this place's twin.
        Pose HalfTurnAbout(const platform::Vector3& axis) const;
    };

    // Starts at the segment's origin looking along +Z.
    TrackPath();
    explicit TrackPath(const Pose& start);

    // A piece `length` long that turns by `turn_degrees` at an even rate (positive to the right) and
    // climbs by `rise` on a cosine profile, level at both ends. Samples are at most `step` apart.
    TrackPath& Curve(float length, float turn_degrees, float rise = 0.0f, float step = 2.0f);
    TrackPath& Straight(float length, float step = 5.0f) { return Curve(length, 0.0f, 0.0f, step); }
    TrackPath& Arc(float turn_degrees, float radius, float step = 1.5f);

    const std::vector<Pose>& poses() const { return poses_; }
    const Pose& Start() const { return poses_.front(); }
    const Pose& End() const { return poses_.back(); }
    float Length() const { return poses_.back().distance; }
    // Between samples the pose is interpolated; outside the path it is the nearer end.
    Pose At(float distance) const;
    // The stretch between two distances, as a path of its own measured from `from`.
    TrackPath Slice(float from, float to) const;

    // Every pose moved sideways by `lateral(distance)` (positive to the right) and turned to follow
    // the offset's own slope. The turn ignores the path's curvature, so a varying offset belongs on
    // straight stretches; a constant one is exact anywhere.
    TrackPath Offset(const std::function<float(float)>& lateral) const;
    TrackPath Offset(float lateral) const;
    // Walked from the far end, each pose turned round.
    TrackPath Reversed() const;
    // As if the whole path had been built in `frame`.
    TrackPath Transformed(const Pose& frame) const;

    // The sampled poses as cross-sections for MeshBuilder::Extrude.
    std::vector<platform::MeshBuilder::PathPoint> Frames() const;

private:
    // Measures `distance` afresh from the positions.
    explicit TrackPath(std::vector<Pose> poses);

    std::vector<Pose> poses_;
};
