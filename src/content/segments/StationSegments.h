#pragma once
#include <string>

#include "content/segments/SegmentKit.h"
#include "content/segments/SegmentStyle.h"

// A station on a straight stretch: approach track, the platform, exit track, in the direct direction.
struct StationShape {
    enum class Kind {
        // A platform outside each track: on the train's right whichever way it runs.
        Side,
        // One platform between the tracks, which swing apart round it: on the left both ways.
        Island,
    };
    std::string name;
    Kind kind = Kind::Side;
    float approach = 200.0f;
    float platform = 140.0f;
    float exit = 200.0f;
};

SegmentKit MakeStationKit(const StationShape& shape, const SegmentStyle& style);
