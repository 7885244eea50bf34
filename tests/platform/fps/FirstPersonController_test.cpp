// The walking figure on box floors: where it gets to, where it is stopped, and how it comes down.
#include "platform/fps/FirstPersonController.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/input/InputState.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/render/Camera.h"

using namespace platform;

namespace {

// A 40 m square floor with its top at y = 0; a standing figure's centre is 0.9 m above it.
const Vector3 kOnFloor{0.0f, 0.9f, 0.0f};

class WalkTest : public PhysicsTest {
protected:
    WalkTest() { Box("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}); }

    // The figure with its camera at eye height, started.
    FirstPersonController* Figure(const Vector3& position, float yaw = 0.0f) {
        GameObject* figure = GameObject::Create("Player");
        figure->transform()->SetPositionAndRotation(position, Math::Euler(0.0f, yaw, 0.0f));
        GameObject* eye = GameObject::Create("Camera", figure->transform());
        eye->transform()->SetLocalPosition({0.0f, 0.7f, 0.0f});
        eye->AddComponent<Camera>();
        auto* walker = figure->AddComponent<FirstPersonController>();
        Step();
        return walker;
    }

    void Hold(float horizontal, float vertical) {
        input.SetVirtualAxis("Horizontal", horizontal);
        input.SetVirtualAxis("Vertical", vertical);
    }

    static Vector3 At(const FirstPersonController* walker) { return walker->transform()->position(); }

    InputState& input = world.Service<InputState>();
};

struct StrideCase {
    std::string name;
    float yaw;
    float horizontal, vertical;
    bool run;
    Vector3 moved;  // in one second
};

void PrintTo(const StrideCase& c, std::ostream* os) {
    *os << c.name;
}

class StrideTest : public WalkTest, public ::testing::WithParamInterface<StrideCase> {};

TEST_P(StrideTest, WalksAlongItsHeadingOnTheFloor) {
    const StrideCase& c = GetParam();
    FirstPersonController* walker = Figure(kOnFloor, c.yaw);
    input.SetKey(KeyCode::LeftShift, c.run);
    Hold(c.horizontal, c.vertical);
    Step(50);
    ExpectNear(At(walker), kOnFloor + c.moved, 1e-3f);
    EXPECT_TRUE(walker->isGrounded());
}

INSTANTIATE_TEST_SUITE_P(
    Strides, StrideTest,
    ::testing::Values(StrideCase{"Forward", 0.0f, 0.0f, 1.0f, false, {0.0f, 0.0f, 1.6f}},
                      StrideCase{"Right", 0.0f, 1.0f, 0.0f, false, {1.6f, 0.0f, 0.0f}},
                      StrideCase{"BackRunning", 0.0f, 0.0f, -1.0f, true, {0.0f, 0.0f, -3.0f}},
                      // Pushed into a corner the stick is no faster.
                      StrideCase{"Diagonal", 0.0f, 1.0f, 1.0f, false, {1.1314f, 0.0f, 1.1314f}},
                      StrideCase{"HalfStick", 0.0f, 0.0f, 0.5f, false, {0.0f, 0.0f, 0.8f}},
                      StrideCase{"TurnedRight", 90.0f, 0.0f, 1.0f, false, {1.6f, 0.0f, 0.0f}}),
    [](const ::testing::TestParamInfo<StrideCase>& info) { return info.param.name; });

// A box in the walking figure's way.
struct Obstacle {
    Vector3 centre, size;
};

// Walls face the figure at z = 2; it keeps its radius (0.3 m) off them.
const Obstacle kWall{{0.0f, 1.0f, 2.1f}, {10.0f, 2.0f, 0.2f}};
const Obstacle kBeam{{0.0f, 1.55f, 2.1f}, {10.0f, 0.3f, 0.2f}};
const Obstacle kHighKerb{{0.0f, 0.2f, 2.5f}, {10.0f, 0.4f, 1.0f}};  // a little over stepOffset (0.3 m)
const Obstacle kLowKerb{{0.0f, 0.1f, 7.0f}, {10.0f, 0.2f, 10.0f}};
// Ends at z = 2 over the floor 1.1 m below.
const Obstacle kPlatform{{0.0f, 0.55f, -4.0f}, {10.0f, 1.1f, 12.0f}};

const Vector3 kOnPlatform{0.0f, 2.0f, 0.0f};

struct ObstacleCase {
    std::string name;
    Obstacle obstacle;
    Vector3 start;
    Vector2 stick;
    int steps;
    Vector3 end;
};

void PrintTo(const ObstacleCase& c, std::ostream* os) {
    *os << c.name;
}

class ObstacleTest : public WalkTest, public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(ObstacleTest, EndsWhereTheObstacleLetsIt) {
    const ObstacleCase& c = GetParam();
    Box("Obstacle", c.obstacle.centre, c.obstacle.size);
    FirstPersonController* walker = Figure(c.start);
    Hold(c.stick.x, c.stick.y);
    Step(c.steps);
    ExpectNear(At(walker), c.end, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ObstacleTest,
    ::testing::Values(
        ObstacleCase{"Wall", kWall, kOnFloor, {0.0f, 1.0f}, 150, {0.0f, 0.9f, 1.68f}},
        ObstacleCase{"SlidesAlongAWall", kWall, kOnFloor, {1.0f, 1.0f}, 150, {3.394f, 0.9f, 1.68f}},
        ObstacleCase{"HeadHeightBeam", kBeam, kOnFloor, {0.0f, 1.0f}, 150, {0.0f, 0.9f, 1.68f}},
        ObstacleCase{"KerbTooHigh", kHighKerb, kOnFloor, {0.0f, 1.0f}, 150, {0.0f, 0.9f, 1.68f}},
        ObstacleCase{"StepsUpALowKerb", kLowKerb, kOnFloor, {0.0f, 1.0f}, 100, {0.0f, 1.1f, 3.2f}},
        // Stops with the back of its footprint still on the platform.
        ObstacleCase{"StopsAtAPlatformEdge", kPlatform, kOnPlatform, {0.0f, 1.0f}, 150, {0.0f, 2.0f, 2.2f}}),
    [](const ::testing::TestParamInfo<ObstacleCase>& info) { return info.param.name; });

struct LandingCase {
    std::string name;
    float start_y;
};

void PrintTo(const LandingCase& c, std::ostream* os) {
    *os << c.name;
}

class LandingTest : public WalkTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, EndsStandingOnTheFloor) {
    FirstPersonController* walker = Figure({0.0f, GetParam().start_y, 0.0f});
    Step(100);
    ExpectNear(At(walker), kOnFloor);
    EXPECT_TRUE(walker->isGrounded());
}

INSTANTIATE_TEST_SUITE_P(Starts, LandingTest,
                         ::testing::Values(LandingCase{"DropsFromAbove", 4.0f},
                                           // A spawn point on the floor puts the figure's centre there.
                                           LandingCase{"RisesOutOfTheFloor", 0.0f},
                                           LandingCase{"AlreadyStanding", 0.9f}),
                         [](const ::testing::TestParamInfo<LandingCase>& info) { return info.param.name; });

TEST_F(WalkTest, FallsUnderGravityWhenItsFloorGoesAway) {
    BoxCollider* upper = Box("Upper", {0.0f, 2.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
    FirstPersonController* walker = Figure({0.0f, 3.9f, 0.0f});
    Step(10);
    ExpectNear(At(walker), {0.0f, 3.9f, 0.0f});
    upper->SetEnabled(false);
    Step(25);
    // Half a second of free fall is g t^2 / 2, give or take the steps.
    EXPECT_FALSE(walker->isGrounded());
    EXPECT_NEAR(At(walker).y, 3.9f - 0.5f * 9.81f * 0.25f, 0.1f);
    Step(50);
    ExpectNear(At(walker), kOnFloor);
}

// Airborne, nothing keeps a figure from walking off a platform: a step down must not lift it off its
// feet even for a moment.
TEST_F(WalkTest, StaysOnItsFeetDownALowStep) {
    Box("Kerb", {0.0f, 0.1f, -4.0f}, {10.0f, 0.2f, 10.0f});
    FirstPersonController* walker = Figure({0.0f, 1.1f, 0.0f});
    Hold(0.0f, 1.0f);
    for (int i = 0; i < 50; ++i) {
        Step();
        ASSERT_TRUE(walker->isGrounded()) << "step " << i;
    }
    ExpectNear(At(walker), {0.0f, 0.9f, 1.6f}, 1e-3f);
}

TEST_F(WalkTest, StaysPutWhileDisabled) {
    FirstPersonController* walker = Figure({0.0f, 4.0f, 0.0f});
    walker->SetEnabled(false);
    const Vector3 held = At(walker);
    Hold(0.0f, 1.0f);
    Step(50);
    ExpectNear(At(walker), held);
    walker->SetEnabled(true);
    Step(50);
    EXPECT_GT(At(walker).z, 0.5f);
    EXPECT_TRUE(walker->isGrounded());
}

// Counts the trigger volume's reports about the figure.
class TriggerLog : public Component {
public:
    int entered = 0;
    int exited = 0;
    void OnTriggerEnter(Collider&) override { ++entered; }
    void OnTriggerExit(Collider&) override { ++exited; }
};

TEST_F(WalkTest, WalksThroughTriggerVolumesWhichReportIt) {
    BoxCollider* area = Box("EnterTrain", {0.0f, 1.0f, 1.0f}, {4.0f, 2.0f, 0.5f});
    area->isTrigger = true;
    auto* reports = area->gameObject()->AddComponent<TriggerLog>();
    FirstPersonController* walker = Figure(kOnFloor);
    Hold(0.0f, 1.0f);
    Step(100);
    ExpectNear(At(walker), {0.0f, 0.9f, 3.2f}, 1e-3f);
    EXPECT_EQ(reports->entered, 1);
    EXPECT_EQ(reports->exited, 1);
}

TEST_F(WalkTest, MouseTurnsTheFigureAndPitchesItsCamera) {
    FirstPersonController* walker = Figure(kOnFloor);
    input.MoveMouse({0.0f, 0.0f}, {450.0f, 100.0f});  // 45 units right and 10 up
    Step();
    EXPECT_NEAR(walker->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(walker->transform()->GetChild(0)->localEulerAngles().x, 340.0f, 1e-3f);
    // Walking follows the new heading.
    Hold(0.0f, 1.0f);
    Step(50);
    ExpectNear(At(walker), {1.6f, 0.9f, 0.0f}, 1e-3f);
}

}  // namespace
