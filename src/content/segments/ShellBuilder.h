#pragma once
#include <vector>

#include "content/segments/ModelDraft.h"
#include "content/segments/SegmentKit.h"
#include "content/segments/TrackPath.h"

// What surrounds the tracks, in the style's setting: tubes or box tunnels with their ribs, cables and
// lamps between stations, the halls of stations and turning chambers, the walls that close a hall
// round a tunnel's mouth, and open ground. Cross-sections are in the centre line's frame (x right,
// y up from the top of the sleepers).
class ShellBuilder {
public:
    // The floor of tunnels and halls, level with the foot of the track bed.
    static constexpr float kFloor = -0.45f;
    // Open ground, just under the ballast.
    static constexpr float kGround = -0.56f;

    // The inside of a tunnel across both tracks, from the left foot of its wall over the top to the
    // right foot (so an extrusion faces inwards). Open air has none.
    static std::vector<platform::Vector2> TunnelOutline(SegmentStyle::Setting setting);
    // The inside of a hall `half_width` wide each side, drawn the same way.
    static std::vector<platform::Vector2> HallOutline(SegmentStyle::Setting setting, float half_width);

    // Height of a hall's ceiling or vault `x` from its middle.
    static float CeilingHeight(SegmentStyle::Setting setting, float half_width, float x);
    // How far from a hall's middle its wall stands at height `y`: less than `half_width` where the
    // vault has begun to curve in.
    static float WallAt(SegmentStyle::Setting setting, float half_width, float y);

    // The line between stations along `centre`: tunnel or open ground with everything along it, and a
    // few point lights.
    static void Line(ModelDraft& draft, SegmentKit& kit, const TrackPath& centre);
    // A hall along `centre` (open ground in the open air), lit along its length.
    static void Hall(ModelDraft& draft, SegmentKit& kit, const TrackPath& centre, float half_width);
    // The wall across a hall's end round a tunnel's mouth at `at`, facing the hall, which lies ahead.
    static void Portal(ModelDraft& draft, const TrackPath::Pose& at, float half_width);
    static void Ground(ModelDraft& draft, const TrackPath& centre, float half_width);
    // Point lights `spacing` apart along the middle of `centre`, `height` above the track.
    static void Lights(const ModelDraft& draft, SegmentKit& kit, const TrackPath& centre, float height,
                       float spacing, float range, float intensity = 1.2f);
};
