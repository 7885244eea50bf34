/*
 * Builds a sampled centre line by appending pieces, then derives other paths from it. Curve does
 * the geometry, and Arc only works out its arguments. Each piece starts from the last pose, so the
 * order of calls shapes the line. Slice, Offset, Reversed and Transformed leave the source path
 * alone and pass new poses through the private constructor, which measures them again. At and
 * Slice rely on those distances never decreasing along the path.
 */
#include "content/segments/TrackPath.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

using platform::Quaternion;
using platform::Vector3;
using platform::Math::AngleAxis;

namespace {

const Quaternion kHalfTurn = AngleAxis(180.0f, platform::vec3::up);

}  // namespace

platform::Matrix4x4 TrackPath::Pose::Matrix() const {
    return glm::translate(platform::Matrix4x4(1.0f), position) * glm::mat4_cast(rotation);
}

// Multiplying on the right turns about the pose's own up axis, so forward is exactly reversed and
// a climb becomes a descent. The old distance is kept until a path measures it again.
TrackPath::Pose TrackPath::Pose::TurnedRound() const {
    return {position, glm::normalize(rotation * kHalfTurn), distance};
}

// Multiplying on the left turns about the world vertical, so a climbing pose still climbs. The
// height of `axis` cancels out and the pose keeps its own.
TrackPath::Pose TrackPath::Pose::HalfTurnAbout(const Vector3& axis) const {
    return {axis + kHalfTurn * (position - axis), glm::normalize(kHalfTurn * rotation), distance};
}

TrackPath::TrackPath() : TrackPath(Pose{}) {}

// Incoming distances are ignored. The list must not be empty, because Start, End and Length read
// its ends unchecked.
TrackPath::TrackPath(std::vector<Pose> poses) : poses_(std::move(poses)) {
    float distance = 0.0f;
    for (size_t i = 0; i < poses_.size(); ++i) {
        if (i > 0) distance += platform::Math::Distance(poses_[i - 1].position, poses_[i].position);
        poses_[i].distance = distance;
    }
}

TrackPath::TrackPath(const Pose& start) {
    poses_.push_back({start.position, start.rotation, 0.0f});
}

TrackPath& TrackPath::Curve(float length, float turn_degrees, float rise, float step) {
    // A copy, since push_back below may move the storage that End() refers to. `length` must be
    // above zero, as the rate and slope divide by it.
    const Pose start = End();
    const Vector3 heading = start.Forward();
    const float yaw0 = std::atan2(heading.x, heading.z);
    const float rate = turn_degrees * platform::Math::Deg2Rad / length;
    const int count = std::max(1, static_cast<int>(std::ceil(length / step)));
    for (int i = 1; i <= count; ++i) {
        const float t = length * static_cast<float>(i) / static_cast<float>(count);
        const float yaw = yaw0 + rate * t;
        // The plan view of an even turn integrates in closed form, so long pieces do not drift.
        const Vector3 plan =
            std::fabs(rate) < 1e-7f
                ? Vector3(std::sin(yaw0), 0.0f, std::cos(yaw0)) * t
                : Vector3(std::cos(yaw0) - std::cos(yaw), 0.0f, std::sin(yaw) - std::sin(yaw0)) / rate;
        // The last sample is set exactly, so the piece ends level and a key placed there is pure yaw.
        const bool last = i == count;
        const float phase = platform::Math::PI * t / length;
        // Halfway through a 10 long piece rising 2, the height is 1 and the slope, its derivative,
        // is about 0.31.
        const float height = last ? rise : rise * 0.5f * (1.0f - std::cos(phase));
        const float slope = last ? 0.0f : rise * 0.5f * platform::Math::PI / length * std::sin(phase);
        const Vector3 position = start.position + plan + platform::vec3::up * height;
        const Vector3 tangent(std::sin(yaw), slope, std::cos(yaw));
        // Distances add up chords, so a 90 degree arc of radius 10 at the default step measures
        // about 15.69, not 15.71.
        const float distance =
            poses_.back().distance + platform::Math::Distance(poses_.back().position, position);
        poses_.push_back({position, platform::Math::LookRotation(tangent), distance});
    }
    return *this;
}

TrackPath& TrackPath::Arc(float turn_degrees, float radius, float step) {
    return Curve(std::fabs(turn_degrees) * platform::Math::Deg2Rad * radius, turn_degrees, 0.0f, step);
}

TrackPath::Pose TrackPath::At(float distance) const {
    if (distance <= 0.0f) return {Start().position, Start().rotation, 0.0f};
    if (distance >= Length()) return End();
    // The two early returns guarantee a sample on both sides. With samples at 4 and 6, a distance
    // of 4.5 gives t = 0.25.
    const auto after = std::upper_bound(poses_.begin(), poses_.end(), distance,
                                        [](float d, const Pose& pose) { return d < pose.distance; });
    const Pose& b = *after;
    const Pose& a = *(after - 1);
    const float t = (distance - a.distance) / std::max(b.distance - a.distance, 1e-6f);
    return {platform::Math::Lerp(a.position, b.position, t), platform::Math::Slerp(a.rotation, b.rotation, t),
            distance};
}

// The millimetre margin keeps samples lying on a cut from doubling the end poses. With samples
// every 2, cutting 3 to 7 keeps 3, 4, 6, 7, measured as 0, 1, 3, 4.
TrackPath TrackPath::Slice(float from, float to) const {
    std::vector<Pose> slice{At(from)};
    for (const Pose& pose : poses_)
        if (pose.distance > from + 1e-3f && pose.distance < to - 1e-3f) slice.push_back(pose);
    slice.push_back(At(to));
    return TrackPath(std::move(slice));
}

TrackPath TrackPath::Offset(const std::function<float(float)>& lateral) const {
    // Half a metre either side is fine enough for the gentle S-bends that vary an offset.
    constexpr float kProbe = 0.5f;
    std::vector<Pose> moved;
    for (const Pose& pose : poses_) {
        const float before = std::max(pose.distance - kProbe, 0.0f);
        const float after = std::min(pose.distance + kProbe, Length());
        // The window shrinks to one side at the path's ends, and a path of one pose gets slope 0.
        // An offset growing 0.1 per metre turns the pose about 5.7 degrees right.
        const float slope = after > before ? (lateral(after) - lateral(before)) / (after - before) : 0.0f;
        const Quaternion turn = AngleAxis(std::atan(slope) * platform::Math::Rad2Deg, platform::vec3::up);
        moved.push_back({pose.position + pose.Right() * lateral(pose.distance),
                         glm::normalize(pose.rotation * turn), 0.0f});
    }
    return TrackPath(std::move(moved));
}

TrackPath TrackPath::Offset(float lateral) const {
    return Offset([lateral](float) { return lateral; });
}

TrackPath TrackPath::Reversed() const {
    std::vector<Pose> reversed;
    for (auto it = poses_.rbegin(); it != poses_.rend(); ++it) reversed.push_back(it->TurnedRound());
    return TrackPath(std::move(reversed));
}

TrackPath TrackPath::Transformed(const Pose& frame) const {
    std::vector<Pose> placed;
    for (const Pose& pose : poses_)
        placed.push_back({frame.Apply(pose.position), glm::normalize(frame.rotation * pose.rotation), 0.0f});
    return TrackPath(std::move(placed));
}

std::vector<platform::MeshBuilder::PathPoint> TrackPath::Frames() const {
    std::vector<platform::MeshBuilder::PathPoint> frames;
    frames.reserve(poses_.size());
    for (const Pose& pose : poses_) frames.push_back({pose.position, pose.rotation});
    return frames;
}
