#pragma once
#include <memory>

#include "content/segments/SegmentStyle.h"
#include "content/segments/TrackPath.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

// The track itself, shared by every template: the collider meshes the way-point probe walks and the
// visible bed, sleepers and rails. Heights are from the top of the sleepers, which is where the bed
// collider lies and so where the way-points end up.
class TrackBuilder {
public:
    // Half the distance between the centres of the two tracks of a tube.
    static constexpr float kTrackOffset = 2.0f;
    // From the track's centre to the inner face of each rail.
    static constexpr float kRailInner = 0.75f;
    static constexpr float kRailWidth = 0.07f;
    static constexpr float kRailHeight = 0.16f;

    // A flat ribbon under the whole track: one collider from end to end.
    static std::shared_ptr<platform::Mesh> BedCollider(const TrackPath& track);
    // The rail on `side` (+1 right, -1 left of the travel direction), a little longer than the bed at
    // both ends so that a probe still over the bed always has both rails beside it.
    static std::shared_ptr<platform::Mesh> RailCollider(const TrackPath& track, float side);
    static void Visual(platform::MeshBuilder& into, const TrackPath& track, const SegmentStyle& style);
};
