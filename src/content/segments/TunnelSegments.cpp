/*
 * Sweeps one centre line through the shape, offsets it to either side for the two tracks, then
 * builds the shell and both tracks into a draft that is finally moved into the kit.
 */
#include "content/segments/TunnelSegments.h"

#include "content/segments/ModelDraft.h"
#include "content/segments/ShellBuilder.h"
#include "content/segments/TrackBuilder.h"

SegmentKit MakeTunnelKit(const TunnelShape& shape, const SegmentStyle& style) {
    const bool straight = shape.turn_degrees == 0.0f && shape.rise == 0.0f;
    TrackPath centre;
    centre.Curve(shape.length, shape.turn_degrees, shape.rise, straight ? 5.0f : 2.0f);
    // The second track is reversed, so it runs from the far end back.
    SegmentKit kit(NodeType::Tunnel, centre.End(),
                   SegmentKit::Track(centre.Offset(TrackBuilder::kTrackOffset)),
                   SegmentKit::Track(centre.Offset(-TrackBuilder::kTrackOffset).Reversed()));
    ModelDraft draft(style);
    ShellBuilder::Line(draft, kit, centre);
    TrackBuilder::Visual(draft.surface, kit.direct.path, style);
    TrackBuilder::Visual(draft.surface, kit.revers.path, style);
    draft.MoveInto(kit);
    return kit;
}
