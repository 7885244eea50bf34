#include "content/segments/TrackBuilder.h"

#include <array>
#include <vector>

using platform::MeshBuilder;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kBedHalfWidth = 1.3f;
// How far the rail colliders run on past the bed.
constexpr float kRailOverrun = 0.25f;
constexpr float kSleeperSpacing = 1.25f;
const Vector3 kSleeper{2.4f, 0.12f, 0.24f};

// Walking up the outer face, over the top and down the inner one, so all three face outwards.
std::array<Vector2, 4> RailProfile(float side, float bottom) {
    const float centre = side * (TrackBuilder::kRailInner + TrackBuilder::kRailWidth * 0.5f);
    const float half = TrackBuilder::kRailWidth * 0.5f;
    return {{{centre + half, bottom},
             {centre + half, TrackBuilder::kRailHeight},
             {centre - half, TrackBuilder::kRailHeight},
             {centre - half, bottom}}};
}

}  // namespace

std::shared_ptr<platform::Mesh> TrackBuilder::BedCollider(const TrackPath& track) {
    const std::array<Vector2, 2> ribbon{{{kBedHalfWidth, 0.0f}, {-kBedHalfWidth, 0.0f}}};
    const auto frames = track.Frames();
    return MeshBuilder("Bed collider").Extrude(ribbon, false, frames).Build();
}

std::shared_ptr<platform::Mesh> TrackBuilder::RailCollider(const TrackPath& track, float side) {
    std::vector<MeshBuilder::PathPoint> frames = track.Frames();
    const TrackPath::Pose& first = track.Start();
    const TrackPath::Pose& last = track.End();
    frames.insert(frames.begin(), {first.position - first.Forward() * kRailOverrun, first.rotation});
    frames.push_back({last.position + last.Forward() * kRailOverrun, last.rotation});
    // Reaching a little below the bed, so the side rays cast just above it always meet the face.
    const auto profile = RailProfile(side, -0.03f);
    return MeshBuilder("Rail collider").Extrude(profile, true, frames).Build();
}

void TrackBuilder::Visual(MeshBuilder& into, const TrackPath& track, const SegmentStyle& style) {
    const auto frames = track.Frames();
    // Ballast in the open, a concrete slab in the tubes; its top is hidden under the sleepers.
    const bool ballast = style.setting == SegmentStyle::Setting::OpenAir;
    const float foot = ballast ? 1.75f : 1.5f;
    const float bottom = ballast ? -0.55f : -0.45f;
    const std::array<Vector2, 4> bed{{{foot, bottom}, {1.35f, -0.12f}, {-1.35f, -0.12f}, {-foot, bottom}}};
    into.Extrude(bed, false, frames, style.bed);
    for (float d = kSleeperSpacing * 0.5f; d < track.Length(); d += kSleeperSpacing) {
        into.SetTransform(track.At(d).Matrix());
        into.Box(kSleeper, style.sleeper, {0.0f, -kSleeper.y * 0.5f, 0.0f});
    }
    into.SetTransform(platform::Matrix4x4(1.0f));
    for (float side : {-1.0f, 1.0f}) {
        const auto rail = RailProfile(side, 0.0f);
        into.Extrude(rail, false, frames, style.rail);
    }
}
