// Placing the train, running it from way-point to way-point and node to node, the nodes kept active
// around it, and the background train.
#include <gtest/gtest.h>

#include "driving/DrivingScene.h"

using namespace driving_test;

namespace {

// Gives the indices of the children whose own active flag is set, in ascending order, so a test
// can compare the result directly with a literal list.
std::vector<int> ActiveNodes(const Transform& root) {
    std::vector<int> active;
    for (int i = 0; i < root.childCount(); ++i)
        if (root.GetChild(i)->gameObject()->activeSelf()) active.push_back(i);
    return active;
}

// The start lies one node ahead of the station's node: node 2 holds the station, the head stands
// at the beginning of node 1 and aims 10 units on. The current node and its two neighbours are
// active, giving 0, 1 and 2.
TEST_F(DrivingTest, ApproachStartPutsTheTrainAtTheStartOfTheNodeBefore) {
    StartRun();
    EXPECT_EQ(mc->node.get(), Node(1));
    EXPECT_FALSE(mc->revers);
    EXPECT_EQ(player->transform()->position(), Vector3(2.0f, 0.0f, kSegment));
    EXPECT_FLOAT_EQ(mc->t2->position().z, kSegment + 10.0f);
    EXPECT_FALSE(mc->station_now());
    EXPECT_EQ(ActiveNodes(*subway_root), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(mc->IsInvoking("ShowAds"));

    // The chosen model is coupled behind the head and gives the cabin mount.
    EXPECT_TRUE(model->activeSelf());
    EXPECT_FLOAT_EQ(car1->transform()->position().z, kSegment - 10.0f);
    EXPECT_FLOAT_EQ(car2->transform()->position().z, kSegment - 30.0f);
    EXPECT_EQ(mc->camera_positions[1].get(), cabin->transform()->GetChild(0));
    EXPECT_FLOAT_EQ(mc->cam->transform()->position().y, 3.0f);
}

TEST_F(DrivingTest, PlatformStartUsesTheFirstWayPointNearTheStopSign) {
    StaticData::CurrentLevel = 2;
    StartRun();
    EXPECT_EQ(mc->node.get(), Node(2));
    EXPECT_EQ(mc->station_now().get(), StationAt(2));
    // Way-point 15 lies 2 units short of the sign; 14 and earlier are more than 5 away.
    EXPECT_EQ(player->transform()->position(), Vector3(2.0f, 0.0f, kStationA + 150.0f));
    EXPECT_EQ(mc->minmap->label->text, "A");
    EXPECT_FLOAT_EQ(mc->minmap->station->anchoredPosition.y, 0.0f);
}

// On the way back, nodes are driven towards smaller z, so the run begins at the far end of node 5,
// which is 6 * kSegment, and the first target lies 10 units below it.
TEST_F(DrivingTest, ReverseMissionStartsBeyondItsStartStationOnTheOtherTrack) {
    StaticData::CurrentLevel = 4;
    StartRun();
    EXPECT_TRUE(mc->revers);
    EXPECT_EQ(mc->node.get(), Node(5));
    EXPECT_EQ(player->transform()->position(), Vector3(-2.0f, 0.0f, 6 * kSegment));
    EXPECT_FLOAT_EQ(mc->t2->position().z, 6 * kSegment - 10.0f);
}

TEST_F(DrivingTest, NodeChangePassesOverWayPointTwoAndArmsTheStation) {
    StartRun();
    DriveInto(Node(2));
    // The index already reads 2 while the target is still way-point 1 at +10. The next pick
    // therefore lands on way-point 3 at +30, and the one at +20 is left out.
    EXPECT_EQ(mc->ind, 2);
    EXPECT_FLOAT_EQ(mc->t2->position().z, kStationA + 10.0f);
    EXPECT_EQ(mc->station_now().get(), StationAt(2));
    EXPECT_TRUE(StationAt(2)->direct_stop->activeSelf());
    EXPECT_EQ(mc->currentGetOutPosition.get(), StationAt(2)->direct_exit_point->transform());
    EXPECT_EQ(ActiveNodes(*subway_root), (std::vector<int>{1, 2, 3}));

    ASSERT_TRUE(StepUntil([&] { return mc->t2->position().z > kStationA + 10.0f; }));
    EXPECT_FLOAT_EQ(mc->t2->position().z, kStationA + 30.0f);
}

// With the head at +35, the way-points at +10, +20 and +30 are behind it, so a single call must
// settle on +40.
TEST_F(DrivingTest, TargetsBehindTheTrainAreSkippedAtOnce) {
    StartRun();
    PlaceHead(kSegment + 35.0f);
    mc->next_target();
    EXPECT_FLOAT_EQ(mc->t2->position().z, kSegment + 40.0f);

    // Also across a node change: the new node's way-point 1 is already behind.
    mc->ind = 19;
    PlaceHead(kStationA + 12.0f);
    mc->next_target();
    EXPECT_EQ(mc->node.get(), Node(2));
    EXPECT_FLOAT_EQ(mc->t2->position().z, kStationA + 30.0f);
}

// The head is put far beyond the last node, where no candidate can qualify. The call has to return
// instead of searching on, and must log its warning once.
TEST_F(DrivingTest, ALineWithNothingAheadOfTheTrainStopsTheSearch) {
    StaticData::missions[0].can_ignore_stations = true;
    StartRun();
    PlaceHead(50 * kSegment);
    mc->next_target();
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "no way-point of the line lies ahead"), 1);
}

TEST_F(DrivingTest, EndOfTheLineTurnsTheTrainBackOnTheOtherTrack) {
    // A free ride on a line that is not the newest one runs on past its last station.
    StaticData::CurrentLevel = 0;
    StaticData::LastLine = 2;
    StartRun();

    DriveInto(Node(6));
    ASSERT_TRUE(StepUntil([&] { return mc->node.get() == Node(5); }));
    EXPECT_TRUE(mc->revers);
    EXPECT_FLOAT_EQ(mc->t2->position().x, -2.0f);
    EXPECT_LT(mc->t2->position().z, HeadZ());
    // A positive z in the head's own frame shows that the head itself was turned round: the target
    // has a smaller world z, yet lies in front of it.
    EXPECT_GT(player->transform()->InverseTransformPoint(mc->t2->position()).z, 0.0f);
    // Next and previous swap along with the direction, so from node 5 the next is 4.
    EXPECT_EQ(mc->NextNode().get(), Node(4));
    EXPECT_EQ(mc->PrevNode().get(), Node(6));
}

TEST_F(DrivingTest, BackgroundTrainCrossesItsNodeOnTheOtherTrackAndVanishes) {
    StaticData::missions[0].can_ignore_stations = true;
    StartRun();
    DriveInto(Node(3));
    // The player's train is braked so that it stays in node 3 while the other train makes its
    // crossing.
    mc->target_speed = 0.0f;
    mc->ChangeBrake();

    Transform* other = mc->some_train->transform();
    EXPECT_EQ(other->parent(), Node(3)->transform());
    EXPECT_FLOAT_EQ(other->localPosition().x, -2.0f);
    EXPECT_GT(other->localPosition().z, kSegment - 2.0f);
    Step(10);
    EXPECT_LT(other->localPosition().z, kSegment - 5.0f);

    ASSERT_TRUE(StepUntil([&] { return other->position() == platform::vec3::zero; }, 400));
    // Ten more steps make sure the vanished train stays parked at the world origin instead of
    // moving off again.
    Step(10);
    EXPECT_EQ(other->position(), platform::vec3::zero);
}

}  // namespace
