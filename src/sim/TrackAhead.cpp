#include "sim/TrackAhead.h"

#include <algorithm>
#include <limits>

#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "network/SubwayNode.h"
#include "platform/core/Transform.h"

using platform::Vector3;

namespace {

// The train stands a few way-points either side of the controller's cursor.
constexpr size_t kCursorWindowBehind = 6;
constexpr size_t kCursorWindowAhead = 3;
// A line has far fewer nodes than this between the train and anything worth looking at.
constexpr size_t kMaxLegs = 64;

}  // namespace

const TrackAhead::Shape& TrackAhead::ShapeOf(const SubwayNode& node, bool revers) {
    auto [it, made] = shapes_.try_emplace({&node, revers});
    Shape& shape = it->second;
    if (!made) return shape;
    const auto& local = revers ? node.WayPointRevers() : node.WayPointDirect();
    // A node's first and last way-points are never targets: the controller goes from the next-to-last
    // of one node straight to the second of the next.
    const size_t first = local.size() > 2 ? 1 : 0;
    const size_t end = local.size() > 2 ? local.size() - 1 : local.size();
    for (size_t i = first; i < end; ++i) {
        const Vector3 p = node.transform()->TransformPoint(local[i]);
        shape.along.push_back(shape.points.empty()
                                  ? 0.0f
                                  : shape.along.back() + platform::Math::Distance(shape.points.back(), p));
        shape.points.push_back(p);
    }
    return shape;
}

TrackAhead::Projection TrackAhead::Nearest(const Shape& shape, const Vector3& point, size_t first,
                                           size_t last) {
    if (shape.points.size() < 2)
        return {0.0f, shape.points.empty() ? std::numeric_limits<float>::infinity()
                                           : platform::Math::Distance(shape.points.front(), point)};
    Projection best{0.0f, std::numeric_limits<float>::infinity()};
    const size_t final_segment = shape.points.size() - 2;
    for (size_t i = first; i <= std::min(last, final_segment); ++i) {
        const Vector3& a = shape.points[i];
        const Vector3 ab = shape.points[i + 1] - a;
        const float length_squared = glm::dot(ab, ab);
        float t = length_squared > 0.0f ? glm::dot(point - a, ab) / length_squared : 0.0f;
        if (i > 0) t = std::max(t, 0.0f);
        if (i < final_segment) t = std::min(t, 1.0f);
        const float off = platform::Math::Distance(point, a + ab * t);
        if (off < best.off) best = {shape.along[i] + t * std::sqrt(length_squared), off};
    }
    return best;
}

TrackAhead::Projection TrackAhead::Project(const SubwayNode& node, bool revers, const Vector3& point) {
    const Shape& shape = ShapeOf(node, revers);
    return Nearest(shape, point, 0, std::numeric_limits<size_t>::max());
}

std::vector<TrackAhead::Leg> TrackAhead::Ahead(const MainController& controller, float range) {
    const SubwayNode* node = controller.node.get();
    bool revers = controller.revers;
    const Shape& here = ShapeOf(*node, revers);
    // The cursor counts the node's way-points from its first, the shape from its second.
    const size_t cursor = static_cast<size_t>(std::max(controller.ind - 1, 0));
    const Projection train =
        Nearest(here, controller.player->transform()->position(),
                cursor > kCursorWindowBehind ? cursor - kCursorWindowBehind : 0, cursor + kCursorWindowAhead);

    std::vector<Leg> legs;
    float start = -train.along;
    const Shape* shape = &here;
    while (true) {
        const float length = shape->along.empty() ? 0.0f : shape->along.back();
        legs.push_back({node, revers, start, length});
        if (start + length >= range || legs.size() == kMaxLegs) break;
        // What LastWPInNode does: an end segment turns the train round.
        if (node->type == NodeType::Finish) revers = !revers;
        const SubwayNode* next = (revers ? node->prev : node->next).get();
        if (!next) break;
        const Shape& next_shape = ShapeOf(*next, revers);
        const float gap = shape->points.empty() || next_shape.points.empty()
                              ? 0.0f
                              : platform::Math::Distance(shape->points.back(), next_shape.points.front());
        start += length + gap;
        node = next;
        shape = &next_shape;
    }
    return legs;
}
