#include "content/segments/FinishSegments.h"

#include <algorithm>
#include <cmath>

#include "content/segments/ModelDraft.h"
#include "content/segments/ShellBuilder.h"
#include "content/segments/TrackBuilder.h"

using platform::Color;
using platform::Vector3;
using Pose = TrackPath::Pose;
using Setting = SegmentStyle::Setting;

namespace {

// Straight track between a chamber's end and its loop.
constexpr float kLead = 8.0f;
// Between the two loops.
constexpr float kLoopGap = 8.0f;
// From the loops' outer rails to the chamber's walls.
constexpr float kWallClearance = 5.0f;

// A balloon loop from the right-hand track at the origin back to the left-hand one: a short bend out
// to the right, most of a circle to the left, and a bend back, symmetric about the centre line.
TrackPath Loop(float radius) {
    const float x0 = TrackBuilder::kTrackOffset;
    const float bend = std::acos((x0 + radius) / (2.0f * radius)) * platform::Math::Rad2Deg;
    TrackPath loop(Pose{{x0, 0.0f, 0.0f}});
    return loop.Straight(kLead, 2.0f)
        .Arc(bend, radius)
        .Arc(-(180.0f + 2.0f * bend), radius)
        .Arc(bend, radius)
        .Straight(kLead, 2.0f);
}

float FarthestZ(const TrackPath& path) {
    float z = 0.0f;
    for (const Pose& pose : path.poses()) z = std::max(z, pose.position.z);
    return z;
}

// Pillars round the middle of a loop's circle, clear of its rails.
void Pillars(ModelDraft& draft, const Vector3& middle, float half_width) {
    const SegmentStyle& style = draft.style;
    for (const Vector3 offset : {Vector3(9, 0, 0), Vector3(-9, 0, 0), Vector3(0, 0, 9), Vector3(0, 0, -9)}) {
        const Vector3 foot = middle + offset;
        const float height =
            ShellBuilder::CeilingHeight(style.setting, half_width, foot.x) - ShellBuilder::kFloor;
        const Vector3 at = foot + Vector3(0.0f, ShellBuilder::kFloor + height * 0.5f, 0.0f);
        if (style.setting == Setting::Vaulted || style.setting == Setting::DeepTube) {
            draft.surface.SetTransform(
                Pose{at, platform::Math::AngleAxis(90.0f, platform::vec3::right)}.Matrix());
            draft.surface.Cylinder(0.45f, height, 10, style.column);
            draft.surface.SetTransform(platform::Matrix4x4(1.0f));
        } else {
            draft.surface.Box({0.8f, height, 0.8f}, style.column, at);
        }
    }
}

// Lamp posts round the loop's edge in the open; hanging lamps in a chamber.
void Lamps(ModelDraft& draft, const Vector3& middle, float radius) {
    const bool open = draft.style.setting == Setting::OpenAir;
    constexpr int kLamps = 8;
    for (int i = 0; i < kLamps; ++i) {
        const float a = 2.0f * platform::Math::PI * static_cast<float>(i) / kLamps;
        const float r = open ? radius + 4.0f : radius - 6.0f;
        const Vector3 at = middle + Vector3(std::cos(a), 0.0f, std::sin(a)) * r;
        if (open) {
            draft.surface.Box({0.16f, 6.2f, 0.16f}, draft.style.fitting,
                              at + Vector3(0.0f, ShellBuilder::kGround + 3.1f, 0.0f));
            draft.glow.Box({0.5f, 0.14f, 0.5f}, Color::white(),
                           at + Vector3(0.0f, ShellBuilder::kGround + 6.25f, 0.0f));
        } else {
            draft.glow.Box({1.2f, 0.12f, 0.4f}, Color::white(), at + Vector3(0.0f, 5.0f, 0.0f));
        }
    }
}

}  // namespace

SegmentKit MakeFinishKit(const FinishShape& shape, const SegmentStyle& style) {
    const TrackPath direct = Loop(shape.loop_radius);
    const float reach = FarthestZ(direct);
    const float length = 2.0f * reach + kLoopGap;
    // The revers loop is the direct one turned half round about the chamber's middle, so that it
    // starts at the ExitKey end on the left-hand track.
    const Pose far_end{{0.0f, 0.0f, length}, platform::Math::AngleAxis(180.0f, platform::vec3::up)};
    SegmentKit kit(NodeType::Finish, Pose{{0.0f, 0.0f, length}}, SegmentKit::Track(direct),
                   SegmentKit::Track(direct.Transformed(far_end)));

    ModelDraft draft(style);
    const TrackPath centre = TrackPath().Straight(length, 4.0f);
    const float half_width = shape.loop_radius + TrackBuilder::kTrackOffset + kWallClearance;
    ShellBuilder::Hall(draft, kit, centre, half_width);
    ShellBuilder::Portal(draft, centre.Start(), half_width);
    ShellBuilder::Portal(draft, centre.End().TurnedRound(), half_width);
    const Vector3 near_middle(0.0f, 0.0f, reach - shape.loop_radius);
    for (const Vector3& middle : {near_middle, far_end.Apply(near_middle)}) {
        if (style.setting != Setting::OpenAir) Pillars(draft, middle, half_width);
        Lamps(draft, middle, shape.loop_radius);
        draft.Light(kit, middle + Vector3(0.0f, 5.0f, 0.0f), shape.loop_radius + 10.0f, 1.4f);
    }
    TrackBuilder::Visual(draft.surface, kit.direct.path, style);
    TrackBuilder::Visual(draft.surface, kit.revers.path, style);
    draft.MoveInto(kit);
    return kit;
}
