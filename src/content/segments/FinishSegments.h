#pragma once
#include <string>

#include "content/segments/SegmentKit.h"
#include "content/segments/SegmentStyle.h"

// The end of a line: a chamber with a turning loop behind each of its two ends. The generator joins
// the line's last segment to its "EnterKey" and its first segment to its "ExitKey", so each end of the
// line uses one loop: the direct track leaves the line on its own track at the EnterKey end, goes
// round and comes back on the other track; the revers track does the same at the ExitKey end.
struct FinishShape {
    std::string name;
    float loop_radius = 25.0f;
};

SegmentKit MakeFinishKit(const FinishShape& shape, const SegmentStyle& style);
