#pragma once
#include <memory>
#include <vector>

#include "network/NodeType.h"
#include "network/RailData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Math.h"

class Station;

// One segment of a line, on the segment's root object. Its way-points are the template's shared
// RailData, in the frame of this root; `next` leads in the direct direction, `prev` in the reverse one.
class SubwayNode : public platform::Component {
public:
    // Shared by every segment cloned from the same template.
    std::shared_ptr<RailData> data;
    NodeType type = NodeType::Station;
    // The segment's model, a direct child of the root.
    platform::Ref<platform::GameObject> source;
    platform::Ref<SubwayNode> next;
    platform::Ref<SubwayNode> prev;
    // Laid turned by 180 degrees: the two stored tracks swap roles.
    bool inversed = false;
    // Debug drawing of the tracks; the engine has no debug-line view yet, so nothing draws them.
    bool DrawLines = false;

    // The stored lists themselves, not copies. A segment without a RailData raises MissingReference,
    // as any missing template reference does.
    const std::vector<platform::Vector3>& WayPointDirect() const;
    const std::vector<platform::Vector3>& WayPointRevers() const;
    // Counts the stored DirectWayPoints whatever `inversed` says.
    int DirectWaypointsCount() const;

    // Empty unless `type` was Station when the segment woke up; callers test `type` first.
    platform::Ref<Station> GetStation() const { return station; }

    // Links the children of a line root: every inner child to its two neighbours, each end child to its
    // only neighbour (as both `next` and `prev`, which turns a train round at the line's ends). Throws
    // std::logic_error for fewer than two children, which is not a line.
    static void LinkChildren(const platform::Transform& root);

    void Awake() override;

private:
    const RailData& Data() const;

    platform::Ref<Station> station;
};
