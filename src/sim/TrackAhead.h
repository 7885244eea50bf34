#pragma once
#include <map>
#include <utility>
#include <vector>

#include "platform/math/Math.h"

class MainController;
class SubwayNode;

// The track ahead of the player's train as the controller will drive it: node after node in the travel
// direction, turning round at the line's end segments, through the way-points the controller heads
// for (all of a node's but its first and its last). Distances are metres along that path.
class TrackAhead {
public:
    // One node on the way.
    struct Leg {
        const SubwayNode* node;
        bool revers;
        // From the train to the node's first way-point; negative for the node the train is in.
        float start;
        float length;
    };

    // Where a point falls on a node's track.
    struct Projection {
        // Metres from the node's first way-point.
        float along;
        // How far the point lies off the track.
        float off;
    };

    // Node shapes are kept between calls; forget them when the line they belong to goes.
    void Clear() { shapes_.clear(); }

    // The train's node and those after it, until `range` metres ahead are covered.
    std::vector<Leg> Ahead(const MainController& controller, float range);

    Projection Project(const SubwayNode& node, bool revers, const platform::Vector3& point);

private:
    struct Shape {
        std::vector<platform::Vector3> points;
        // Metres from the first point to each point.
        std::vector<float> along;
    };

    const Shape& ShapeOf(const SubwayNode& node, bool revers);
    // Nearest point of the segments first..last; the path runs on beyond its two ends.
    static Projection Nearest(const Shape& shape, const platform::Vector3& point, size_t first, size_t last);

    std::map<std::pair<const SubwayNode*, bool>, Shape> shapes_;
};
