#pragma once
#include <string>

#include "content/segments/SegmentKit.h"
#include "content/segments/SegmentStyle.h"

// A plain piece of double track between stations.
struct TunnelShape {
    std::string name;
    float length = 250.0f;
    // Positive turns right (towards +X).
    float turn_degrees = 0.0f;
    // Height gained from end to end on an S-profile, level at both ends.
    float rise = 0.0f;
    // The background train may run here. It drives straight from one end of the track to the other,
    // so only pieces straight in plan carry it.
    bool background_train = false;
};

SegmentKit MakeTunnelKit(const TunnelShape& shape, const SegmentStyle& style);
