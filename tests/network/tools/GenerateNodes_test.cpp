// Placing segments on map markers, chaining them by nearness and linking them.
#include "network/tools/GenerateNodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include "network/Station.h"
#include "network/SubwayNode.h"
#include "support/LineInvariants.h"
#include "support/TestSegments.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class GenerateNodesTest : public WorldTest {
protected:
    // The position in the template lists matters: the digit in a marker's name counts from 1, so
    // tunnel1 answers to "1" and tunnel2 to "2". The end template is not given to the tool; the
    // tests place end segments themselves.
    GenerateNodesTest()
        : tunnel1(MakeSegmentTemplate("tunnel1", NodeType::Tunnel)),
          tunnel2(MakeSegmentTemplate("tunnel2", NodeType::Tunnel, 20.0f)),
          station1(MakeSegmentTemplate("station1", NodeType::Station)),
          end(MakeSegmentTemplate("end", NodeType::Finish)) {
        tool = GameObject::Create("Tool")->AddComponent<GenerateNodes>();
        tool->destination = root = GameObject::Create("Line")->transform();
        tool->tunnels_parent = GameObject::Create("Tunnels")->transform();
        tool->stations_parent = GameObject::Create("Stations")->transform();
        tool->tunnel_templates = {tunnel1, tunnel2};
        tool->stations_templates = {station1};
    }

    Transform* Marker(const std::string& name, const Ref<Transform>& parent, const Vector3& at) {
        Transform* marker = GameObject::Create(name, &*parent)->transform();
        // Set as a world position after parenting, so it can be compared directly with the world
        // position of the placed model.
        marker->SetPosition(at);
        return marker;
    }
    // A segment placed straight under the line root, as the map tool leaves them.
    SubwayNode* Segment(const SegmentTemplateRef& source, float z) {
        GameObject* o = Instantiate(*source, root);
        o->transform()->SetPosition({0, 0, z});
        return o->GetComponent<SubwayNode>();
    }
    const SubwayNode& Child(int k) const {
        return *root->GetChild(k)->gameObject()->GetComponent<SubwayNode>();
    }

    SegmentTemplateRef tunnel1, tunnel2, station1, end;
    GenerateNodes* tool;
    Transform* root;
};

// Only the second character chooses the template: "T1a" and "x1" both take the first tunnel
// whatever surrounds the digit, and "T2 curve" takes the second. The kind comes from the parent
// that holds the marker, not from its first letter.
TEST_F(GenerateNodesTest, MarkersPickTheirTemplateByTheSecondCharacterAndHoldTheModel) {
    Transform* a = Marker("T1a", tool->tunnels_parent, {0, 0, 0});
    Transform* b = Marker("T2 curve", tool->tunnels_parent, {10, 1, 20});
    b->SetEulerAngles({0, 90, 0});
    Transform* c = Marker("x1", tool->tunnels_parent, {-5, 0, 40});
    c->SetLocalScale({1, 2, 1});
    Transform* s = Marker("S1", tool->stations_parent, {0, 0, 80});

    tool->GenerateMapNodes();

    const std::vector<Transform*> markers{a, b, c, s};
    const std::vector<SegmentTemplateRef> sources{tunnel1, tunnel2, tunnel1, station1};
    // The names count the placed segments of each kind and do not repeat the template's digit: the
    // third marker uses tunnel1 but becomes "Tunnel 3".
    const std::vector<std::string> names{"Tunnel 1", "Tunnel 2", "Tunnel 3", "Station 1"};
    ASSERT_EQ(root->childCount(), 4);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const SubwayNode& node = Child(k);
        EXPECT_EQ(node.gameObject()->name, names[k]);
        EXPECT_EQ(node.data, sources[k]->data);
        // It is the model inside the segment that must land on the marker; the root of the segment
        // may stand elsewhere.
        EXPECT_LT(Math::Distance(node.source->transform()->position(), markers[k]->position()), 1e-3f);
        EXPECT_LT(Math::Angle(node.transform()->rotation(), markers[k]->rotation()), 0.01f);
        EXPECT_EQ(node.transform()->localScale(), markers[k]->localScale());
    }
}

TEST_F(GenerateNodesTest, MarkerNamingNoTemplateStopsPlacementThere) {
    // In turn: no second character, one that is not a digit, a digit below the first template, and
    // one past the two templates there are.
    for (const char* bad : {"T", "Tx", "T0", "T3"}) {
        SCOPED_TRACE(bad);
        tool->Clear();
        // The loop runs over a copy of the children, because destroying a marker changes the list
        // it would otherwise be walking.
        for (Transform* m : std::vector<Transform*>(tool->tunnels_parent->children()))
            DestroyImmediate(m->gameObject());
        Marker("T1", tool->tunnels_parent, {0, 0, 0});
        Marker(bad, tool->tunnels_parent, {0, 0, 10});
        Marker("T2", tool->tunnels_parent, {0, 0, 20});

        EXPECT_THROW(tool->GenerateTunnels(), std::invalid_argument);
        // The marker before the bad one keeps its segment and the good marker after it gets none:
        // the exception stops the work but does not undo it.
        ASSERT_EQ(root->childCount(), 1);
        EXPECT_EQ(root->GetChild(0)->gameObject()->name, "Tunnel 1");
    }
}

TEST_F(GenerateNodesTest, RowIsOrderedOutwardsFromItsEndSegmentAndLinked) {
    // The segments are created out of order on purpose, so that child order and place along the
    // track disagree before the call.
    Segment(tunnel1, 30);
    Segment(end, 60);
    Segment(tunnel1, 10);
    Segment(station1, 40)->GetStation()->name = "Middle";
    Segment(end, 0);
    Segment(tunnel2, 20);
    Segment(tunnel1, 50);

    tool->Indexate();

    ASSERT_EQ(root->childCount(), 7);
    // Of the two ends, the one at 60 was created first and the row starts from it: child 0 lies at
    // 60, child 1 at 50 and child 6 at 0, the other end.
    for (int k = 0; k < 7; ++k) EXPECT_FLOAT_EQ(root->GetChild(k)->position().z, 60.0f - 10.0f * k);
    EXPECT_TRUE(IsLinkedLine(*root));
}

TEST_F(GenerateNodesTest, OnlyTheFirst201SegmentsOfALongMapAreOrdered) {
    std::vector<float> zs;
    for (int i = 0; i < 250; ++i) zs.push_back(10.0f * i);
    // A fixed seed gives the same mixed order on each run with the same library.
    std::shuffle(zs.begin(), zs.end(), std::mt19937(3));
    // The segment at z = 0 is the only end, so the chain can start nowhere else.
    for (float z : zs) Segment(z == 0.0f ? end : tunnel1, z);

    tool->Indexate();

    std::vector<float> expected;
    // Indices 0 to 200 make 201 segments, reaching z = 2000. The 49 beyond them stay behind the
    // ordered part in the order in which they were created, which is why the shuffled list is
    // walked again below.
    for (int i = 0; i <= 200; ++i) expected.push_back(10.0f * i);
    for (float z : zs)
        if (z > 2000.0f) expected.push_back(z);
    std::vector<float> actual;
    for (Transform* child : root->children()) actual.push_back(child->position().z);
    EXPECT_EQ(actual, expected);
}

TEST_F(GenerateNodesTest, OrderingNeedsAnEndSegment) {
    Segment(tunnel1, 0);
    Segment(tunnel1, 10);
    // Without an end segment there is no place to start the chain, so the call throws instead of
    // picking some tunnel.
    EXPECT_THROW(tool->Indexate(), std::logic_error);
}

TEST_F(GenerateNodesTest, CreateNodeWrapsAModelInANumberedRoot) {
    struct Case {
        int id;
        const char* name;
    };
    // Only a positive id becomes part of the name; 0 and -1 both give the bare "Node".
    for (const Case& c : {Case{3, "Node3"}, Case{0, "Node"}, Case{-1, "Node"}}) {
        SCOPED_TRACE(c.id);
        Transform* node = tool->CreateNode(*tunnel1, c.id);
        EXPECT_EQ(node->gameObject()->name, c.name);
        EXPECT_EQ(node->parent(), root);
        ASSERT_EQ(node->childCount(), 1);
        EXPECT_EQ(node->GetChild(0)->gameObject()->name, "Object");
        EXPECT_EQ(node->GetChild(0)->localPosition(), vec3::zero);
    }
}

}  // namespace
