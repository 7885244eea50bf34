// Direction pairs of a station, the camera mount and the way-point nearest to a stop sign.
#include "network/Station.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "network/SubwayNode.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Has no behaviour of its own; the mount test just needs a component whose transform can be moved.
class FakeCamera : public Component {};

// Holds a station on a rail segment whose way-points are filled in by the test that needs them.
class StationTest : public WorldTest {
protected:
    // A station segment at (100, 0, 50) with stop signs as scene objects of their own.
    StationTest() : rail(std::make_shared<RailData>()) {
        GameObject* root = GameObject::Create("station");
        root->transform()->SetPosition({100, 0, 50});
        node = root->AddComponent<SubwayNode>();
        // The node shares this data with the fixture, so a test can change the track after the
        // station is built.
        node->data = rail;
        station = root->AddComponent<Station>();
        // Created without a parent, so setting a sign's position sets its world position, whatever
        // the station's own offset.
        station->direct_stop = GameObject::Create("direct stop");
        station->revers_stop = GameObject::Create("revers stop");
    }

    std::shared_ptr<RailData> rail;
    SubwayNode* node;
    Station* station;
};

TEST_F(StationTest, FreshStationHasTheDefaultStopTolerance) {
    EXPECT_EQ(station->stop_distance_offset, 3.0f);
}

TEST_F(StationTest, EachDirectionGetsItsOwnMemberOfEveryPair) {
    // The two spots are separate objects, so mixing up the directions would fail the comparison.
    station->direct_cam_trans = GameObject::Create("direct cam")->transform();
    station->revers_cam_trans = GameObject::Create("revers cam")->transform();
    for (bool direct : {true, false}) {
        SCOPED_TRACE(direct ? "direct" : "revers");
        EXPECT_EQ(station->GetStopSign(direct), direct ? station->direct_stop : station->revers_stop);
        EXPECT_EQ(station->GetCameraSpot(direct),
                  direct ? station->direct_cam_trans : station->revers_cam_trans);
        // Compares addresses, because both lists are empty here and would be equal by value.
        EXPECT_EQ(&station->GetPassangerSpots(direct),
                  direct ? &station->direct_spots : &station->revers_spots);

        station->SetStopSignal(false, direct);
        EXPECT_FALSE(station->GetStopSign(direct)->activeSelf());
        EXPECT_TRUE(station->GetStopSign(!direct)->activeSelf());
        // Turning the sign back on leaves both active for the other direction's round.
        station->SetStopSignal(true, direct);
        EXPECT_TRUE(station->GetStopSign(direct)->activeSelf());
    }
}

TEST_F(StationTest, StationCameraIsMountedOnTheSpotOfItsDirection) {
    Transform* spot = GameObject::Create("spot")->transform();
    spot->SetPosition({3, 4, 5});
    spot->SetEulerAngles({0, 90, 0});
    station->revers_cam_trans = spot;
    auto* camera = GameObject::Create("camera")->AddComponent<FakeCamera>();
    // A starting pose far from the spot, so the zero local pose below proves that mounting resets
    // it instead of keeping the world pose.
    camera->transform()->SetPosition({-7, 1, 2});
    camera->transform()->SetEulerAngles({10, 20, 30});

    station->ActivateStationCamera(false, *camera);

    EXPECT_EQ(camera->transform()->parent(), spot);
    EXPECT_EQ(camera->transform()->localPosition(), vec3::zero);
    // Measured as an angle with a small margin, since float rotations need not come out exact.
    EXPECT_LT(Math::Angle(camera->transform()->localRotation(), Math::Identity()), 0.01f);
}

TEST_F(StationTest, NearestToStopWpPicksTheClosestPointOfTheDirectionsTrack) {
    struct Case {
        const char* what;
        bool direct;
        bool inversed;
        std::vector<Vector3> direct_points;
        std::vector<Vector3> revers_points;
        Vector3 stop;  // world position of the sign of the direction
        // Index into the track's points. An empty track also gives 0, so that result alone doesn't
        // prove that a point exists.
        int expected;
    };
    const std::vector<Vector3> row{{0, 0, 0}, {0, 0, 5}, {0, 0, 10}};
    // The station at (100, 0, 50) turns the sign at (100, 0, 56) into local z = 6. Points at 0, 5
    // and 10 are then 6, 1 and 4 m away, so index 1 wins; points at 4 and 8 are both 2 m away, and
    // the first is kept. In the inversed case the stored revers track gives 1, where the direct
    // row would have given 0.
    const std::vector<Case> cases{
        // Unmapped, the local points would put index 2 nearest to the sign.
        {"points are mapped through the station", true, false, row, {}, {100, 0, 56}, 1},
        {"equal distances keep the first", true, false, {{0, 0, 4}, {0, 0, 8}}, {}, {100, 0, 56}, 0},
        {"revers reads the revers track", false, false, row, {{0, 0, 10}, {0, 0, 0}}, {100, 0, 50}, 1},
        {"inversed direct reads the stored revers",
         true,
         true,
         row,
         {{0, 0, 10}, {0, 0, 0}},
         {100, 0, 50},
         1},
        {"an empty track gives 0", true, false, {}, {}, {100, 0, 56}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round replaces both lists, so no points carry over from the one before.
        rail->DirectWayPoints = c.direct_points;
        rail->ReversWayPoints = c.revers_points;
        node->inversed = c.inversed;
        station->GetStopSign(c.direct)->transform()->SetPosition(c.stop);
        EXPECT_EQ(station->NearestToStopWp(c.direct), c.expected);
    }
}

}  // namespace
