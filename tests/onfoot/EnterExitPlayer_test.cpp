// The driver on foot at a free-ride stop: what the look ray offers, boarding and leaving a carriage,
// the cab's way in and out, and what stops a walker.
#include "onfoot/EnterExitPlayer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "content/trains/CarLayout.h"
#include "onfoot/OnFootScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/input/InputState.h"
#include "platform/render/MeshRenderer.h"

namespace {

using platform::Vector3;

// Door colliders stand this far out of the car's side, half their thickness.
constexpr float kDoorHalfThickness = 0.06f;

class EnterExitPlayerTest : public OnFootScene {
protected:
    // The first platform-side door of the cab car (the side nearer the exit point), and the point of its
    // collider's face.
    const platform::Transform& Door() const {
        const Train& car = CabCar();
        const Vector3 exit = mc->currentGetOutPosition->position();
        const platform::Transform& right = *car.right_doors.front();
        const platform::Transform& left = *car.left_doors.front();
        return platform::Math::Distance(right.position(), exit) <
                       platform::Math::Distance(left.position(), exit)
                   ? right
                   : left;
    }
    Vector3 DoorFace() const {
        const platform::Transform& door = Door();
        Vector3 face = door.position() + door.forward() * kDoorHalfThickness;
        face.y = mc->currentGetOutPosition->position().y;
        return face;
    }
    // `distance` out from the door's face, looking at it.
    void FaceTheDoorFrom(float distance) {
        Place(DoorFace() + Door().forward() * distance, -Door().forward());
    }

    void Walk(float seconds) {
        auto& input = world.Service<platform::InputState>();
        input.SetGamepadAxis(platform::GamepadAxis::LeftStickY, 1.0f);
        StepSeconds(seconds);
        input.SetGamepadAxis(platform::GamepadAxis::LeftStickY, 0.0f);
    }

    void Board() {
        FaceTheDoorFrom(1.0f);
        Step();
        ASSERT_TRUE(Shown(player->getInCarriageButton));
        ASSERT_TRUE(player->getInCarriageButton->Click());
    }
};

struct LookCase {
    const char* name;
    float distance;
    bool doors_open;
    bool inside;
    bool offered;
};

TEST_F(EnterExitPlayerTest, TheLookRayOffersBoardingOnlyWithinReachOfAnOpenDoorFromOutside) {
    GetOutAtTheFirstPlatform();
    const LookCase cases[] = {
        {"open, 1.5 away", 1.5f, true, false, true},
        {"open, 2.5 away", 2.5f, true, false, false},
        {"closed, 1.5 away", 1.5f, false, false, false},
        {"open, 1.5 away, already in a car", 1.5f, true, true, false},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        mc->doorsOpen = c.doors_open;
        player->inside = c.inside;
        player->getInCarriageButton->gameObject()->SetActive(false);
        FaceTheDoorFrom(c.distance);
        Step();
        EXPECT_EQ(Shown(player->getInCarriageButton), c.offered);
        if (c.offered) {
            EXPECT_EQ(player->currentCarriage.get(), &CabCar());
        }
    }
}

TEST_F(EnterExitPlayerTest, BoardingPutsTheFigureInTheCarWithTheRideOfferedAndLeavingPutsItBack) {
    GetOutAtTheFirstPlatform();
    Board();
    Train& car = CabCar();
    EXPECT_TRUE(player->inside);
    EXPECT_EQ(figure->transform()->parent(), car.transform());
    EXPECT_TRUE(car.interior->activeSelf());
    EXPECT_TRUE(Shown(mc->passengerButton));
    EXPECT_TRUE(Shown(player->getOutCarriageButton));
    EXPECT_FALSE(car.meshes.front()->enabled()) << "the body hides round a figure inside it";
    Step(10);
    EXPECT_FALSE(Shown(player->getInCarriageButton)) << "no boarding offered from inside";

    ASSERT_TRUE(player->getOutCarriageButton->Click());
    EXPECT_FALSE(player->inside);
    EXPECT_EQ(figure->transform()->parent(), nullptr);
    EXPECT_FALSE(car.interior->activeSelf());
    EXPECT_FALSE(Shown(mc->passengerButton));
    EXPECT_TRUE(car.meshes.front()->enabled());
}

TEST_F(EnterExitPlayerTest, LeavingACarGoesToTheNearestSpawnPointOfTheTrainsOwnPlatform) {
    GetOutAtTheFirstPlatform();
    const platform::Transform& train = *mc->player->transform();
    auto side = [&](const Vector3& at) { return train.InverseTransformPoint(at).x > 0.0f; };
    const bool platform_side = side(mc->currentGetOutPosition->position());
    // Level with a point of this platform, and level with one of the platform across both tracks,
    // which is then nearer than any of this one's.
    for (bool across : {false, true}) {
        SCOPED_TRACE(across ? "level with a point across the tracks" : "level with a point of this platform");
        Board();
        const platform::Transform* level = nullptr;
        for (const auto& point : Here().spawnPoints)
            if (side(point->position()) != (platform_side == across)) level = point.get();
        ASSERT_NE(level, nullptr);
        Vector3 at = train.InverseTransformPoint(level->position());
        at.x = 0.0f;
        figure->transform()->SetPosition(train.TransformPoint(at));
        const Vector3 from = figure->transform()->position();

        const platform::Transform* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const auto& point : Here().spawnPoints)
            if (const float d = platform::Math::Distance(point->position(), from);
                side(point->position()) == platform_side && d < best) {
                best = d;
                nearest = point.get();
            }
        ASSERT_TRUE(player->getOutCarriageButton->Click());
        EXPECT_EQ(figure->transform()->position(), nearest->position());
        EXPECT_EQ(figure->transform()->rotation(), nearest->rotation());
    }
}

TEST_F(EnterExitPlayerTest, AFigureInAMovingCarRidesAlongInsideAndCannotStepOutBetweenStations) {
    GetOutAtTheFirstPlatform();
    Board();
    ASSERT_TRUE(mc->passengerButton->Click());
    ASSERT_TRUE(mc->passengerPopup->transform()
                    ->Find("Start")
                    ->gameObject()
                    ->GetComponent<platform::Button>()
                    ->Click());
    ASSERT_TRUE(mc->isPassenger);
    Walk(25.0f);  // into the end wall and on, while the train pulls out
    EXPECT_GT(mc->kmh(), 20.0f);
    ASSERT_FALSE(mc->node->GetStation()) << "the ride is still at the station";

    player->GetOutCarriage();
    Step(5);
    const Vector3 local = figure->transform()->localPosition();
    EXPECT_TRUE(player->inside);
    EXPECT_EQ(figure->transform()->parent(), CabCar().transform());
    EXPECT_LT(std::fabs(local.x), CarLayout::kInnerHalfWidth);
    EXPECT_LT(local.z, 0.0f);
    EXPECT_GT(local.z, CarLayout::kBodyRear);
    EXPECT_NEAR(local.y, CarLayout::kFloor + 0.8f, 0.05f) << "standing on the car's floor";
}

TEST_F(EnterExitPlayerTest, WallsTheClosedDoorsAndThePlatformEdgeStopAWalker) {
    GetOutAtTheFirstPlatform();
    mc->doorsOpen = false;
    const platform::Transform& exit = *mc->currentGetOutPosition;
    const Vector3 out = Door().forward();
    // Put a little over the floor, the figure settles onto it.
    const float floor_y = exit.position().y - 0.2f;
    struct WalkCase {
        const char* name;
        Vector3 from, facing;
        // How far the walker may get: short of the obstacle by its radius, or at the edge by no more
        // than its footprint leans over it.
        float farthest;
    };
    // The exit point is 0.9 in from the edge and 3.6 from the wall behind the platform; the track's
    // centre is 1.6 from the edge, a closed door's face 1.46 from it.
    const WalkCase cases[] = {
        {"into the wall", exit.position(), out, 3.6f - 0.28f},
        {"into a closed door", DoorFace() + out * 1.0f, -out, 1.0f - 0.28f},
        {"off the edge between two doors", DoorFace() + out * 1.0f + Door().right() * 2.5f, -out,
         0.86f + 0.22f},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Place(c.from, c.facing);
        Walk(4.0f);
        const Vector3 at = figure->transform()->position();
        EXPECT_NEAR(at.y, floor_y, 0.05f) << "still on the platform";
        const float walked = glm::dot(at - c.from, glm::normalize(c.facing));
        EXPECT_GT(walked, 0.3f);
        EXPECT_LT(walked, c.farthest);
    }
}

// Every train's cab is laid out its own way.
class EveryTrainsCab : public EnterExitPlayerTest, public ::testing::WithParamInterface<int> {
protected:
    EveryTrainsCab() { train = GetParam(); }
};

TEST_P(EveryTrainsCab, IsEnteredFromItsPadAndLeftThroughItsWayOutOntoTheNearestSpawnPoint) {
    GetOutAtTheFirstPlatform();
    Train& car = CabCar();
    const platform::GameObject& pad = Here().platform_at_right ? *car.enterCabinRight : *car.enterCabinLeft;
    Place(pad.transform()->position() + Vector3(0.0f, 1.0f, 0.0f), -Door().forward());
    Step(2);
    ASSERT_TRUE(Shown(player->getInCabinButton));
    ASSERT_TRUE(player->getInCabinButton->Click());
    EXPECT_TRUE(player->inCabin);
    EXPECT_EQ(figure->transform()->position(), car.cabin->transform()->GetChild(1)->position());
    EXPECT_FALSE(car.meshes.front()->enabled());

    // Where the figure stands in the cab it stands on the cab's floor.
    Step(5);
    EXPECT_NEAR(figure->transform()->position().y, car.cabin->transform()->GetChild(1)->position().y + 0.8f,
                0.05f);
    const Vector3 stand = figure->transform()->position();
    // Up to the seat, which offers it.
    Place(stand, car.cabin->transform()->GetChild(2)->position() - stand);
    Walk(2.0f);
    EXPECT_TRUE(Shown(player->getInButton));
    // Back and turning round to the way out offers that.
    const platform::Transform& way_out = *car.cabin->transform()->GetChild(3);
    Place(stand, way_out.position() - stand);
    Step();
    ASSERT_TRUE(Shown(player->getOutCabinButton));
    ASSERT_TRUE(player->getOutCabinButton->Click());
    EXPECT_FALSE(player->inCabin);
    EXPECT_FALSE(player->inside);
    EXPECT_EQ(figure->transform()->position(), player->GetNearestSpawnPoint()->position());
    EXPECT_TRUE(car.meshes.front()->enabled());
}

INSTANTIATE_TEST_SUITE_P(Trains, EveryTrainsCab, ::testing::Values(0, 1, 2));

TEST_F(EnterExitPlayerTest, FootstepsSoundOfThePlatformAndOfTheCarFloor) {
    GetOutAtTheFirstPlatform();
    auto heard = [&](float seconds) {
        std::string names;
        auto& input = world.Service<platform::InputState>();
        input.SetGamepadAxis(platform::GamepadAxis::LeftStickX, 1.0f);
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            Step();
            for (const auto& voice : figure->GetComponent<platform::AudioSource>()->oneShots())
                if (names.find(voice.clip->name) == std::string::npos) names += voice.clip->name + " ";
        }
        input.SetGamepadAxis(platform::GamepadAxis::LeftStickX, 0.0f);
        return names;
    };
    EXPECT_NE(heard(3.0f).find("step_platform"), std::string::npos);
    Board();
    EXPECT_NE(heard(3.0f).find("step_car"), std::string::npos);
}

}  // namespace
