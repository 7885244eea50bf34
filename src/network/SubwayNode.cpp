/*
 * Picks which stored track a train follows through a segment and links a line's segments into a
 * two-way chain. A segment laid turned round swaps its two track lists on reading, so the shared
 * record is never changed.
 */
#include "network/SubwayNode.h"

#include <stdexcept>
#include <string>

#include "network/Station.h"
#include "platform/core/GameObject.h"

const std::vector<platform::Vector3>& SubwayNode::WayPointDirect() const {
    return inversed ? Data().ReversWayPoints : Data().DirectWayPoints;
}

const std::vector<platform::Vector3>& SubwayNode::WayPointRevers() const {
    return inversed ? Data().DirectWayPoints : Data().ReversWayPoints;
}

int SubwayNode::DirectWaypointsCount() const {
    return static_cast<int>(Data().DirectWayPoints.size());
}

void SubwayNode::LinkChildren(const platform::Transform& root) {
    const int n = root.childCount();
    if (n < 2)
        throw std::logic_error(root.gameObject()->Path() + " holds " + std::to_string(n) +
                               " segment(s); a line needs at least two");
    auto node = [&](int k) {
        return platform::Ref<SubwayNode>(root.GetChild(k)->gameObject()->GetComponent<SubwayNode>());
    };
    for (int k = 1; k < n - 1; ++k) {
        node(k)->prev = node(k - 1);
        node(k)->next = node(k + 1);
    }
    // An end's `next` and `prev` are the same neighbour, so following either leads back into the
    // line. With two children the loop above does nothing and each segment simply points at the
    // other.
    node(0)->next = node(0)->prev = node(1);
    node(n - 1)->next = node(n - 1)->prev = node(n - 2);
}

void SubwayNode::Awake() {
    // The lookup runs once, at wake-up, so a `type` set to Station later leaves `station` empty.
    if (type == NodeType::Station) station = GetComponent<Station>();
}

const RailData& SubwayNode::Data() const {
    if (!data) throw platform::MissingReference(platform::TypeName<RailData>());
    return *data;
}
