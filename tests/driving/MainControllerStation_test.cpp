// Stopping at the stop sign, overrunning it, the doors, departure and the passenger-mode autopilot.
#include <gtest/gtest.h>

#include <cmath>

#include "driving/DrivingScene.h"
#include "passengers/Passenger.h"

using namespace driving_test;

namespace {

// Mission 1: from A to B, approaching A from the node before it; every station must be served.
class StationTest : public DrivingTest {
protected:
    // Stands the train still at z inside station A.
    void StandAt(float z) {
        // The node is entered by driving, so the controller is already at station A when the head
        // is set. Speed and demand are then zeroed and the brake updated, which leaves nothing to
        // carry the train away from z.
        StartRun();
        DriveInto(Node(2));
        mc->ChangeSpeed(0);
        mc->target_speed = 0.0f;
        mc->ChangeBrake();
        // Placing the head comes last because DriveInto moves the train. No step follows, so a
        // test that wants the stop judged must call Step itself, while one that calls a controller
        // method directly sees the train at exactly z.
        PlaceHead(z);
    }
    // The halt is 1 unit before the sign, well inside the tolerance of 3. A failed ASSERT here
    // leaves just this helper, and the calling test still runs on.
    void StopAtA() {
        StartRun();
        DriveInto(Node(2));
        HaltAt(kSignA - 1.0f);
        ASSERT_TRUE(mc->stop_on_station());
    }
    platform::Animator& PlatformDoors() const { return *car1_platform_doors; }
};

struct ToleranceCase {
    // Counted back from the sign, so a negative value is past it: -2.9 puts the head at kSignA +
    // 2.9.
    float short_of_sign;
    bool counts;
};

class StopTolerance : public StationTest, public ::testing::WithParamInterface<ToleranceCase> {};

TEST_P(StopTolerance, OnlyStrictlyWithinTheToleranceCounts) {
    // The train is set down rather than driven in, since a braking run could not hit a distance
    // such as 2.9 or 3.0 exactly.
    StandAt(kSignA - GetParam().short_of_sign);
    Step();
    EXPECT_EQ(mc->stop_on_station(), GetParam().counts);
    EXPECT_EQ(events->onStation, GetParam().counts);
    // Both flags are checked because they must stay opposites: a stop that does not count leaves
    // the station marked as not yet stopped at.
    EXPECT_EQ(events->not_stoped_at_station_yet, !GetParam().counts);
}

// The limit of 3 is itself outside: 3.0 fails and 2.9 passes. The last row shows that the
// tolerance also reaches past the sign.
INSTANTIATE_TEST_SUITE_P(Table, StopTolerance,
                         ::testing::Values(ToleranceCase{3.5f, false}, ToleranceCase{3.0f, false},
                                           ToleranceCase{2.9f, true}, ToleranceCase{0.0f, true},
                                           ToleranceCase{-2.9f, true}));

TEST_F(StationTest, StoppingShortCountsForNothingAndTheTrainMayCreepOn) {
    StartRun();
    DriveInto(Node(2));
    HaltAt(kSignA - 3.5f);
    // Standing for several steps at 3.5 units short gives the controller time to count the stop
    // wrongly or to end the run. The second halt, at 2.0, then has to work in the same run.
    Step(5);
    EXPECT_FALSE(mc->stop_on_station());
    HaltAt(kSignA - 2.0f);
    EXPECT_TRUE(mc->stop_on_station());
}

TEST_F(StationTest, TheStopSwitchesToTheStationViewAndHidesTheSign) {
    StopAtA();
    Station& a = *StationAt(2);
    EXPECT_FALSE(a.direct_stop->activeSelf());
    // The four normal mounts hold indexes 0 to 3. The station's camera is appended as the fifth,
    // which is why the view id below is 4.
    ASSERT_EQ(mc->camera_positions.size(), 5u);
    EXPECT_EQ(mc->camera_positions.back(), a.direct_cam_trans);
    EXPECT_EQ(mc->cam_pos_id(), 4);
    EXPECT_EQ(mc->cam->transform()->parent(), a.direct_cam_trans.get());
    EXPECT_FALSE(mc->getOutButton->gameObject()->activeSelf()) << "offered in free ride only";

    // Leaving undoes the stop in one step: the view returns to mount 0 and the station's mount is
    // taken off the list. Left there, it would join the normal view cycle.
    Drive(20.0f);
    Step();
    EXPECT_FALSE(mc->stop_on_station());
    EXPECT_EQ(mc->cam_pos_id(), 0);
    EXPECT_EQ(mc->camera_positions.size(), 4u);
    EXPECT_EQ(mc->cam->transform()->parent(), mc->transform());
}

TEST_F(StationTest, OverrunningTheSignBeyondTheToleranceLosesTheMission) {
    StartRun();
    DriveInto(Node(2));
    Drive(10.0f);
    // The two thresholds lie on either side of the tolerance of 3. StepUntil ends once the head is
    // past 2.5, and one more step lets the controller judge that position, which must still be
    // under 3. Past 3.2 the same extra step has to report the miss.
    ASSERT_TRUE(StepUntil([&] { return HeadZ() > kSignA + 2.5f; }));
    Step();
    EXPECT_FALSE(events->sign_skiped_this_station);
    ASSERT_TRUE(StepUntil([&] { return HeadZ() > kSignA + 3.2f; }));
    Step();
    EXPECT_TRUE(events->sign_skiped_this_station);
    EXPECT_TRUE(mc->lose_screen->activeSelf());
    EXPECT_TRUE(mc->pause);
}

TEST_F(StationTest, FreeRideOverrunCostsFortyOnceAlthoughLeavingReportsItAgain) {
    // Level 0 is free ride. It is chosen before StartRun so that the run begins in that mode.
    StaticData::CurrentLevel = 0;
    StartRun();
    DriveInto(Node(3));
    // The run starts with 1000 coins and passes A without halting. One penalty leaves 1000 - 40 =
    // 960; charging again on leaving the station would give 920.
    EXPECT_EQ(StaticData::gold, 960);
    EXPECT_FALSE(mc->station_now());
    EXPECT_EQ(events->penalty->value_label->text, "40");
}

TEST_F(StationTest, FreeRideHaltingAgainInsideTheStopZoneIsNoNewCall) {
    StaticData::CurrentLevel = 0;
    StartRun();
    DriveInto(Node(2));
    // The balance is read after entering the station and before halting, so the difference below
    // is the stop reward alone.
    const int before = StaticData::gold;
    // 2.5 units short is within the tolerance, so this first halt already counts and pays. The
    // second one, at 0.2, is closer to the sign but must not replace the grade or add another 50.
    HaltAt(kSignA - 2.5f);
    ASSERT_TRUE(mc->stop_on_station());
    const int paid = StaticData::gold - before;
    EXPECT_EQ(paid, 50);
    // Creep on towards the sign and halt again, still inside the zone.
    HaltAt(kSignA - 0.2f);
    ASSERT_TRUE(mc->stop_on_station());
    EXPECT_EQ(StaticData::gold, before + paid) << "a call pays once";
    EXPECT_EQ(events->graded_stops.size(), 1u) << "and is graded once";
}

TEST_F(StationTest, DoorButtonDoesNothingWhileTheTrainRuns) {
    StartRun();
    Drive(20.0f);
    // Twenty steps let the train get going before the press, so the refusal is tested on a moving
    // train.
    Step(20);
    mc->doors_button->Click();
    Step();
    EXPECT_FALSE(mc->doors_button->IsOn());
    EXPECT_FALSE(mc->doorsOpen);
    EXPECT_EQ(PlatformDoors().currentStateName(), "Closed");
}

TEST_F(StationTest, DoorButtonsOpenAndCloseThePlatformSideAtAStop) {
    StopAtA();
    mc->doors_button->Click();
    Step();
    EXPECT_TRUE(mc->doors_button->IsOn());
    EXPECT_TRUE(mc->doorsOpen);
    EXPECT_EQ(PlatformDoors().currentStateName(), "Open");
    // These doors are on the side away from the platform and have their own animator, which must
    // stay closed while the platform side opens.
    EXPECT_EQ(car1->right_doors.front()
                  ->gameObject()
                  ->GetComponentInParent<platform::Animator>()
                  ->currentStateName(),
              "Closed");

    mc->doors_button->Click();
    Step();
    EXPECT_FALSE(mc->doors_button->IsOn());
    EXPECT_FALSE(mc->doorsOpen);
    EXPECT_EQ(PlatformDoors().currentStateName(), "Closed");

    // No step is needed before these checks: the click itself sets the button and doorsOpen. The
    // animator state is read after a Step in the cases above.
    mc->doors_button_hardcore->Click();
    EXPECT_TRUE(mc->doors_button_hardcore->IsOn());
    EXPECT_TRUE(mc->doorsOpen);
}

TEST_F(StationTest, PullingAwayWithOpenDoorsShutsThem) {
    StopAtA();
    mc->doors_button->Click();
    Step();
    ASSERT_EQ(PlatformDoors().currentStateName(), "Open");
    // The doors are still open here and nobody presses the button, so the closing has to come from
    // leaving the station.
    DriveInto(Node(3));
    ASSERT_FALSE(mc->station_now());
    EXPECT_FALSE(mc->doorsOpen);
    EXPECT_FALSE(mc->doors_button->IsOn());
    EXPECT_EQ(PlatformDoors().currentStateName(), "Closed");

    // A press after the platform is gone opens nothing.
    mc->doors_button->Click();
    EXPECT_FALSE(mc->doors_button->IsOn());
    EXPECT_FALSE(mc->doorsOpen);
}

TEST_F(StationTest, DoorsClosedBeforeDepartureStayClosed) {
    StopAtA();
    mc->doors_button->Click();
    Step();
    mc->doors_button->Click();
    Step();
    DriveInto(Node(3));
    EXPECT_FALSE(mc->doorsOpen);
    EXPECT_EQ(PlatformDoors().currentStateName(), "Closed");
}

TEST_F(StationTest, FreightMissionHidesOnlyTheArcadeDoorButton) {
    StaticData::CurrentLevel = 3;
    StartRun();
    EXPECT_FALSE(mc->doors_button->gameObject()->activeSelf());
    // The other door button has to stay, as it works the same doors and would be the one left to
    // open them.
    EXPECT_TRUE(mc->doors_button_hardcore->gameObject()->activeSelf());
}

TEST_F(StationTest, OtherMissionsKeepTheArcadeDoorButton) {
    StartRun();
    EXPECT_TRUE(mc->doors_button->gameObject()->activeSelf());
}

struct BoardingCase {
    int level;
    // Runs start with 1000 coins: free ride gives 1000 + 10 = 1010, and mission 1 leaves 1000.
    int gold_after;
};

class Boarding : public StationTest, public ::testing::WithParamInterface<BoardingCase> {};

TEST_P(Boarding, PaysTenCoinsInFreeRideAndClearsThePassenger) {
    StaticData::CurrentLevel = GetParam().level;
    StartRun();
    auto* man = GameObject::Create("Passenger")->AddComponent<Passenger>();
    GameObject* body = GameObject::Create("Body");
    man->passanger = body->transform();
    // A Ref turns false when its object is destroyed, so it can be tested afterwards, which the
    // plain pointer cannot.
    platform::Ref<GameObject> body_ref = body;
    mc->OnPassangerEntered(*man);
    EXPECT_EQ(StaticData::gold, GetParam().gold_after);
    // The coins are checked before this step because the call pays at once; the body is looked for
    // after it.
    Step();
    EXPECT_FALSE(body_ref);
}

INSTANTIATE_TEST_SUITE_P(Table, Boarding, ::testing::Values(BoardingCase{0, 1010}, BoardingCase{1, 1000}));

// --- the passenger-mode autopilot ---------------------------------------------------------------------

struct BandCase {
    // Measured back from the sign, like the tolerance cases; -3 is a train that has passed it.
    float distance;
    float target;
    float brake;
    float move_speed;
};

class AutopilotBand : public StationTest, public ::testing::WithParamInterface<BandCase> {};

// Markers show what a band leaves alone: demand 1, brake 2, speed 33.
TEST_P(AutopilotBand, DistanceToTheSignPicksTheAction) {
    const BandCase& c = GetParam();
    // This must come before the markers, because it changes the speed, the demand and the brake
    // itself.
    StandAt(kSignA - c.distance);
    mc->isPassenger = true;
    mc->target_speed = 1.0f;
    mc->brake_speed = 2.0f;
    mc->move_speed = 33.0f;
    // Called directly, without a Step, so no train movement alters the three values before they
    // are compared.
    mc->CheckStationDistance();
    EXPECT_FLOAT_EQ(mc->target_speed, c.target) << c.distance;
    EXPECT_FLOAT_EQ(mc->brake_speed, c.brake) << c.distance;
    EXPECT_FLOAT_EQ(mc->move_speed, c.move_speed) << c.distance;
    // The flag is set even at distances where no action is taken.
    EXPECT_TRUE(mc->flag);
    // The stored distance has no sign: 3 units past the sign is kept as 3.
    EXPECT_FLOAT_EQ(mc->distToStation(), std::fabs(c.distance));
}

// At 500, 350, 150 and 50 the three markers survive, so these distances lie between bands. At 200
// the brake is released and the speed set to 20, while 100 sets just the speed, to 10. From 8
// down, and also past the sign, the brake is full and the speed 0.
INSTANTIATE_TEST_SUITE_P(Table, AutopilotBand,
                         ::testing::Values(BandCase{600, 60, 60, 33}, BandCase{500, 1, 2, 33},
                                           BandCase{400, 50, 10, 33}, BandCase{350, 1, 2, 33},
                                           BandCase{200, 1, 0, 20}, BandCase{150, 1, 2, 33},
                                           BandCase{100, 1, 2, 10}, BandCase{50, 1, 2, 33},
                                           BandCase{30, 7, 0, 33}, BandCase{8, 1, 80, 0},
                                           BandCase{5, 1, 80, 0}, BandCase{0, 1, 80, 0},
                                           BandCase{-3, 1, 80, 0}));

TEST_F(StationTest, AutopilotKeepsItsFirstMeasureAndRestsAwayFromStations) {
    StandAt(kSignA - 100.0f);
    mc->isPassenger = true;
    mc->CheckStationDistance();
    // The head is moved 70 units closer between the two calls, yet the distance stays at the 100
    // first measured.
    PlaceHead(kSignA - 30.0f);
    mc->CheckStationDistance();
    EXPECT_FLOAT_EQ(mc->distToStation(), 100.0f);

    // With passenger mode off, the same call takes the flag back and leaves the demand at its
    // marker.
    mc->isPassenger = false;
    mc->target_speed = 1.0f;
    mc->CheckStationDistance();
    EXPECT_FALSE(mc->flag);
    EXPECT_FLOAT_EQ(mc->target_speed, 1.0f);
}

TEST_F(StationTest, AutopilotLeavesAStationAlreadyServed) {
    StopAtA();
    mc->isPassenger = true;
    mc->target_speed = 1.0f;
    // The train stands 1 unit from the sign, where an unserved station would set the flag. The
    // stop already made is what keeps it down.
    mc->CheckStationDistance();
    EXPECT_FALSE(mc->flag);
    EXPECT_FLOAT_EQ(mc->target_speed, 1.0f);
}

TEST_F(StationTest, PassengerRideStopsAtTheNextPlatformAndOpensTheDoors) {
    StaticData::CurrentLevel = 0;
    StartRun();
    // The autopilot halts up to 8 units short of the sign; the platforms must accept that.
    for (int i = 0; i < subway_root->childCount(); ++i)
        if (Station* s = StationAt(i)) s->stop_distance_offset = 8.5f;
    mc->StartPassengerMode();
    // The ride costs 300 of the starting 1000 coins.
    EXPECT_EQ(StaticData::gold, 700);
    ASSERT_TRUE(mc->isPassenger);

    ASSERT_TRUE(StepUntil([&] { return mc->stop_on_station(); }));
    EXPECT_EQ(mc->node.get(), Node(2));
    EXPECT_FALSE(mc->isPassenger) << "the ride ends at the platform";
    EXPECT_TRUE(mc->doorsOpen);
    EXPECT_EQ(mc->cam_pos_id(), 0) << "no station view for a passenger";
    // An ordinary free-ride stop pays 50, which would show here as 750.
    EXPECT_EQ(StaticData::gold, 700) << "no stop reward for a ride";
    // 8 is the longest distance in the band table at which the autopilot brakes fully and sets the
    // speed to 0.
    EXPECT_LE(kSignA - HeadZ(), 8.0f);
}

}  // namespace
