// Way-point lists by direction, the cached Station and the linking rule of a line root.
#include "network/SubwayNode.h"

#include <gtest/gtest.h>

#include <memory>

#include "network/Station.h"
#include "platform/core/Prefab.h"
#include "support/LineInvariants.h"
#include "support/TestSegments.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class SubwayNodeTest : public WorldTest {};

TEST_F(SubwayNodeTest, InversedSegmentSwapsItsTracksButCountsTheStoredDirectOnes) {
    auto rail = std::make_shared<RailData>();
    // The lists differ in length, three points against two, so the count below shows which one was
    // used.
    rail->DirectWayPoints = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}};
    rail->ReversWayPoints = {{1, 0, 2}, {1, 0, 0}};
    for (bool inversed : {false, true}) {
        SCOPED_TRACE(inversed ? "inversed" : "as laid");
        auto* node = GameObject::Create("segment")->AddComponent<SubwayNode>();
        node->data = rail;
        node->inversed = inversed;
        // The stored lists themselves, so a train reads them without copying.
        EXPECT_EQ(&node->WayPointDirect(), inversed ? &rail->ReversWayPoints : &rail->DirectWayPoints);
        EXPECT_EQ(&node->WayPointRevers(), inversed ? &rail->DirectWayPoints : &rail->ReversWayPoints);
        // The count is 3 in both passes: it follows the stored direct list, not the list
        // WayPointDirect returns. For an inversed segment that list has only 2 points, so the
        // count is no safe bound for walking it.
        EXPECT_EQ(node->DirectWaypointsCount(), 3);
    }
}

TEST_F(SubwayNodeTest, SegmentWithoutRailDataRaisesMissingReference) {
    // The node is used straight after AddComponent, with no rail record assigned; both calls must
    // throw rather than follow an empty reference.
    auto* node = GameObject::Create("segment")->AddComponent<SubwayNode>();
    EXPECT_THROW(node->WayPointDirect(), MissingReference);
    EXPECT_THROW(node->DirectWaypointsCount(), MissingReference);
}

TEST_F(SubwayNodeTest, StationIsCachedOnlyWhenTheTemplateSaysStation) {
    GameObject* station = Instantiate(*MakeSegmentTemplate("station", NodeType::Station));
    auto* node = station->GetComponent<SubwayNode>();
    // The cached station must be the very component on the same object, hence the comparison of
    // pointers.
    EXPECT_EQ(node->GetStation().get(), station->GetComponent<Station>());

    // A tunnel that happens to carry a Station is still a tunnel.
    Prefab odd("odd", [](GameObject& root) {
        root.AddComponent<SubwayNode>()->type = NodeType::Tunnel;
        root.AddComponent<Station>();
    });
    // The type decides, not the presence of the component: the Station exists on this object, but
    // GetStation still gives an empty reference.
    EXPECT_FALSE(Instantiate(odd)->GetComponent<SubwayNode>()->GetStation());
}

TEST_F(SubwayNodeTest, LinkChildrenTiesInnerSegmentsToNeighboursAndEndsToTheirOnlyOne) {
    const SegmentTemplateRef end = MakeSegmentTemplate("end", NodeType::Finish);
    const SegmentTemplateRef tunnel = MakeSegmentTemplate("tunnel", NodeType::Tunnel);
    // With 0 inner segments the two ends are each other's only neighbour, with 1 the tunnel
    // touches both ends, and with 3 there is also a tunnel between two tunnels.
    for (int inner : {0, 1, 3}) {
        SCOPED_TRACE(inner);
        Transform* root = GameObject::Create("line")->transform();
        Instantiate(*end, root);
        for (int i = 0; i < inner; ++i) Instantiate(*tunnel, root);
        Instantiate(*end, root);
        // Linking goes by the order of the children, so it runs after the whole row has been
        // placed.
        SubwayNode::LinkChildren(*root);
        EXPECT_TRUE(IsLinkedLine(*root));
    }
}

// A line needs two children at least: the root is tried with none and then with a single end
// segment, and both must throw.
TEST_F(SubwayNodeTest, LinkChildrenRefusesRootsThatAreNoLine) {
    Transform* root = GameObject::Create("line")->transform();
    EXPECT_THROW(SubwayNode::LinkChildren(*root), std::logic_error);
    Instantiate(*MakeSegmentTemplate("end", NodeType::Finish), root);
    EXPECT_THROW(SubwayNode::LinkChildren(*root), std::logic_error);
}

}  // namespace
