// A pair of sliding door leaves.
#include <gtest/gtest.h>

#include "driving/Door.h"
#include "platform/core/GameObject.h"
#include "support/WorldFixture.h"

using platform::Vector3;

namespace {

// Puts a Door with two bare leaves into the world and runs one frame, so the tests begin after its
// start-up.
class DoorTest : public WorldTest {
protected:
    void SetUp() override {
        door = platform::GameObject::Create("Door")->AddComponent<Door>();
        door->left = platform::GameObject::Create("Left", door->transform())->transform();
        door->right = platform::GameObject::Create("Right", door->transform())->transform();
        // Deliberately not the closed position, so StartsClosed passes only if start-up moves the
        // leaf there.
        door->left->SetLocalPosition({5.0f, 5.0f, 5.0f});
        Step();
    }
    Vector3 Left() const { return door->left->localPosition(); }
    Vector3 Right() const { return door->right->localPosition(); }

    Door* door = nullptr;
};

TEST_F(DoorTest, StartsClosed) {
    EXPECT_EQ(Left(), door->left_door_close_position);
    EXPECT_EQ(Right(), door->right_door_close_position);
    EXPECT_EQ(door->Center(), door->transform());
}

TEST_F(DoorTest, OpenSlidesBothLeavesAtTheirSpeedAndEndsExactlyOpen) {
    door->Open();
    EXPECT_TRUE(door->Animating());
    StepSeconds(1.0);
    EXPECT_TRUE(door->Animating());
    // One second at 0.5 units per second is 0.5 units from the closed position, here the origin;
    // the tolerance of 0.03 leaves room for the length of a frame.
    EXPECT_NEAR(platform::Math::Distance(Left(), {0.0f, 0.0f, 0.0f}), 0.5f, 0.03f);
    // The left leaf's way is about 0.854 units at 0.5 units per second.
    StepSeconds(1.0);
    EXPECT_FALSE(door->Animating());
    EXPECT_EQ(Left(), door->left_door_open_position);
    EXPECT_EQ(Right(), door->right_door_open_position);

    door->Close();
    StepSeconds(2.0);
    EXPECT_EQ(Left(), door->left_door_close_position);
    EXPECT_EQ(Right(), door->right_door_close_position);
}

TEST_F(DoorTest, ALaterMovementReplacesOneStillRunning) {
    door->Open();
    StepSeconds(0.5);
    door->Close();
    // Longer than the whole way takes (about 1.7 seconds), so an opening still running would show
    // up as a wrong final position.
    StepSeconds(3.0);
    EXPECT_FALSE(door->Animating());
    EXPECT_EQ(Left(), door->left_door_close_position);
}

TEST_F(DoorTest, LeavesWithoutAWayJumpAtOnce) {
    door->left_door_open_position = door->left_door_close_position;
    // No frame is stepped after this call, so both leaves must be in place when it returns,
    // although only the left one has had its way removed.
    door->Open();
    EXPECT_FALSE(door->Animating());
    EXPECT_EQ(Right(), door->right_door_open_position);
}

}  // namespace
