// The speed model, the throttle, brake and direction controls, and the selected train's upgrades.
#include <gtest/gtest.h>

#include "driving/DrivingScene.h"
#include "platform/ui/Slider.h"
#include "support/ProgressFixture.h"

using namespace driving_test;

namespace {

// A bare controller: no run, only the speed model with flat curves (0.5 up, 0.05 down per step).
class SpeedModelTest : public ProgressTest {
protected:
    // StaticData is initialised first because the speed model reads the train's upgrades from it.
    // The player is attached by hand, as no scene is there to do it. Flat curves keep the gain and
    // loss per step the same at any speed, so expected values can be worked out on paper.
    void SetUp() override {
        StaticData::Init();
        mc = GameObject::Create("Controller")->AddComponent<MainController>();
        mc->player = GameObject::Create("Player")->AddComponent<MainTrain>();
        mc->spd_plus_delta = platform::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
        mc->spd_minus_delta = platform::AnimationCurve::Constant(0.0f, 1.0f, 0.05f);
    }

    MainController* mc = nullptr;
};

// One step of the model: the state before it and the speed after it. Speeds are signed, so a train
// in reverse has a negative move_speed and a negative expected value, while throttle and brake are
// given as positive amounts.
struct SpeedCase {
    const char* what;
    float move_speed;
    float target;
    float brake;
    bool move_back;
    float expected;
};

class SpeedStep : public SpeedModelTest, public ::testing::WithParamInterface<SpeedCase> {};

// A brake above the throttle takes ((brake - throttle) / 80 + 1) x 3 off the speed, plus the
// coasting loss. Brake 40.8 against throttle 40 gives (0.01 + 1) x 3 + 0.05 = 3.08, so 30 becomes
// 26.92. In reverse, throttle 60 asks for 20: at -20 the train coasts, while at -19 it gains 0.5 /
// 3.
TEST_P(SpeedStep, OneStepOfTheModel) {
    const SpeedCase& c = GetParam();
    mc->move_speed = c.move_speed;
    mc->target_speed = c.target;
    mc->brake_speed = c.brake;
    mc->move_back = c.move_back;
    mc->CalkulateSpeed();
    EXPECT_NEAR(mc->move_speed, c.expected, 1e-4f) << c.what;
    // The speed before the step must be kept as it was, apart from the new one.
    EXPECT_EQ(mc->prev_move_speed, c.move_speed);
}

// Brake multiplier 3, full brake 80, top speed 60, max_speed_delta 1.
INSTANTIATE_TEST_SUITE_P(
    Table, SpeedStep,
    ::testing::Values(SpeedCase{"full brake, no throttle: (1 + 1) x 3", 30, 0, 80, false, 30 - 6 - 0.05f},
                      SpeedCase{"brake just above throttle: just over 1 x 3", 30, 40, 40.8f, false,
                                30 - (0.01f + 1) * 3 - 0.05f},
                      SpeedCase{"brake equal to throttle coasts", 30, 40, 40, false, 30 - 0.05f},
                      SpeedCase{"released throttle coasts", 30, 0, 0, false, 30 - 0.05f},
                      SpeedCase{"throttle above the speed accelerates", 30, 60, 0, false, 30.5f},
                      SpeedCase{"throttle above top speed asks for top speed", 60, 90, 0, false, 60 - 0.05f},
                      SpeedCase{"no goal and below max_speed_delta rests", 1.04f, 0, 0, false, 0},
                      SpeedCase{"no goal but above max_speed_delta keeps going", 1.2f, 0, 0, false, 1.15f},
                      SpeedCase{"a goal below the speed coasts without resting", 0.5f, 0.4f, 0, false, 0.45f},
                      SpeedCase{"reverse: acceleration over revers_speed_devider", 0, 60, 0, true, -0.5f / 3},
                      SpeedCase{"reverse: goal is a third of the throttle", -20, 60, 0, true, -(20 - 0.05f)},
                      SpeedCase{"reverse: below a third accelerates", -19, 60, 0, true, -(19 + 0.5f / 3)},
                      SpeedCase{"reverse: a hard brake stops without turning forward", -2, 0, 80, true, 0}));

// The curves slope in opposite directions, so reading the wrong one or the wrong ratio shows up.
// At 15 of 60 the rising curve's x is 0.25 and it yields 1 - 0.25 = 0.75, giving 15.75; at 45 the
// loss curve yields 0.75, giving 44.25.
TEST_F(SpeedModelTest, CurvesAreReadAtTheSpeedRatioBeforeTheStep) {
    mc->spd_plus_delta = platform::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    mc->spd_minus_delta = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    mc->move_speed = 15.0f;  // ratio 0.25
    mc->target_speed = 60.0f;
    mc->CalkulateSpeed();
    EXPECT_NEAR(mc->move_speed, 15.75f, 1e-4f);
    mc->move_speed = 45.0f;  // ratio 0.75
    mc->target_speed = 0.0f;
    mc->CalkulateSpeed();
    EXPECT_NEAR(mc->move_speed, 44.25f, 1e-4f);
}

// The flat gain of 0.5 becomes 0.5 x 1.4 = 0.7 per step.
TEST_F(SpeedModelTest, EngineUpgradeScalesTheAcceleration) {
    StaticData::Upgrades[0][UpgradeType::Engine].level = 7;  // +40 %
    mc->move_speed = 30.0f;
    mc->target_speed = 60.0f;
    mc->CalkulateSpeed();
    EXPECT_NEAR(mc->move_speed, 30.7f, 1e-4f);
}

// One step carries these speeds to the two ends of the range: 0.5 has no goal and comes to rest at
// 0, where the rate is 5, and 59.5 gains 0.5 to reach 60, where the rate is 20.
TEST_F(SpeedModelTest, TurningRateFollowsTheSpeed) {
    mc->move_speed = 0.5f;
    mc->CalkulateSpeed();
    EXPECT_FLOAT_EQ(mc->calculated_rotate_speed, 5.0f);
    mc->move_speed = 59.5f;
    mc->target_speed = 60.0f;
    mc->CalkulateSpeed();
    EXPECT_FLOAT_EQ(mc->calculated_rotate_speed, 20.0f);
}

// The middle row lies between the limits; at rest the radius is held up at 1, and at 200 it is
// held down at 8.
TEST_F(SpeedModelTest, ArrivalRadiusGrowsWithSpeedWithinOneToEight) {
    for (auto [speed, radius] : {std::pair{0.0f, 1.0f}, {60.0f, 3.0f}, {200.0f, 8.0f}}) {
        mc->move_speed = speed;
        mc->CalkulateSpeed();
        EXPECT_FLOAT_EQ(mc->check_dist(), radius) << speed;
    }
}

// The argument's type picks the overload, so it matters how a number is written. A slider is a
// fraction of the top value, 0.5 x 60 = 30 for the throttle and 0.5 x 80 = 40 for the brake. A
// float sets the throttle demand, but an int sets the current speed and leaves the demand alone.
TEST_F(SpeedModelTest, ControlsSetDemandsOrTheSpeedItself) {
    auto* slider = GameObject::Create("Lever")->AddComponent<platform::Slider>();
    slider->SetValue(0.5f);
    mc->ChangeSpeed(*slider);
    EXPECT_FLOAT_EQ(mc->target_speed, 30.0f);
    mc->ChangeSpeed(12.5f);
    EXPECT_FLOAT_EQ(mc->target_speed, 12.5f);
    mc->ChangeSpeed(20);
    EXPECT_FLOAT_EQ(mc->move_speed, 20.0f);
    EXPECT_FLOAT_EQ(mc->target_speed, 12.5f);

    mc->ChangeBrake(*slider);
    EXPECT_FLOAT_EQ(mc->brake_speed, 40.0f);
    mc->ChangeBrake(7);
    EXPECT_FLOAT_EQ(mc->brake_speed, 7.0f);
    mc->ChangeBrake();
    EXPECT_FLOAT_EQ(mc->brake_speed, 80.0f);
    mc->RemoveBrake();
    EXPECT_FLOAT_EQ(mc->brake_speed, 0.0f);
}

// The limit is strict: 0.1 is still too fast and 0.09 counts as standing. A refused change must
// leave the lever off as well, so that it doesn't show a direction the train isn't in.
TEST_F(SpeedModelTest, DirectionChangesOnlyAtAStandstill) {
    auto* lever = GameObject::Create("Direction")->AddComponent<SwitchButton>();
    lever->target = GameObject::Create("Knob")->AddComponent<platform::RectTransform>();
    lever->OnPosition = {0.0f, 1.0f};
    mc->move_speed = 0.1f;
    mc->ChangeDirection(*lever);
    EXPECT_FALSE(mc->move_back);
    EXPECT_FALSE(lever->isOn);

    mc->move_speed = 0.09f;
    mc->ChangeDirection(*lever);
    EXPECT_TRUE(mc->move_back);
    EXPECT_TRUE(lever->isOn);
    EXPECT_EQ(lever->target->anchoredPosition, platform::Vector2(0.0f, 1.0f));
}

// --- the selected train's values at the start of a run ----------------------------------------------

struct UpgradeCase {
    // Factor on the train's top speed before upgrades: 1.5 turns 60 into 90.
    float base_engine;
    // Engine upgrade in percent; 40 raises 60 to 84.
    float engine_value;
    // Brake upgrade in percent; 20 raises the multiplier from 3 to 3.6.
    float brakes_value;
    float max_speed;
    // Follows the base factor and not the upgrade: it stays 1 with +40 percent and becomes 1.5
    // with a base of 1.5.
    float max_speed_delta;
    float brake_multiplier;
};

class SelectedTrain : public DrivingTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(SelectedTrain, TopSpeedIsCappedAt155Kmh) {
    const UpgradeCase& c = GetParam();
    StaticData::trains[0].base_val[UpgradeType::Engine] = c.base_engine;
    StaticData::Upgrades[0][UpgradeType::Engine].values = {c.engine_value};
    StaticData::Upgrades[0][UpgradeType::Brakes].values = {c.brakes_value};
    StartRun();
    EXPECT_NEAR(mc->max_speed, c.max_speed, 1e-3f);
    EXPECT_FLOAT_EQ(mc->max_speed_delta, c.max_speed_delta);
    EXPECT_FLOAT_EQ(mc->brake_forece_multipler, c.brake_multiplier);
}

// The third row is the capped one: +100 percent would give 120 units, or 180 km/h.
INSTANTIATE_TEST_SUITE_P(Table, SelectedTrain,
                         ::testing::Values(UpgradeCase{1, 0, 0, 60, 1, 3},
                                           UpgradeCase{1, 40, 20, 84, 1, 3.6f},  // 126 km/h
                                           UpgradeCase{1, 100, 0, 155 / 1.5f, 1, 3},
                                           UpgradeCase{1.5f, 0, 50, 90, 1.5f, 4.5f}));

// Reverse gear backs the train over the way-points it came along, the cars behind it, and stops it at
// the node's first way-point, where the node before ends; forward again, it picks the track up there.
TEST_F(DrivingTest, ReverseGearBacksTheTrainToTheStartOfItsNode) {
    StartRun();
    DriveInto(Node(2));
    // The train has to stand still before the lever will move, and 120 units into the node leaves
    // a stretch of way-points to back over.
    HaltAt(kStationA + 120.0f);
    mc->ChangeDirection(*mc->revers_direction);
    ASSERT_TRUE(mc->move_back);
    Drive(60.0f);
    Step(50);
    EXPECT_LT(mc->move_speed, -1.0f);
    EXPECT_LT(mc->speedometre->Value(), 0.0f);
    EXPECT_LT(HeadZ(), kStationA + 119.0f);
    EXPECT_LT(car1->transform()->position().z, HeadZ()) << "the cars stay behind the head";
    mc->ChangeDirection(*mc->revers_direction);
    EXPECT_TRUE(mc->move_back) << "the lever is locked while the train runs";

    // The throttle still asks for 60 and no brake is applied, so what halts the train is reaching
    // the start of the node.
    ASSERT_TRUE(StepUntil([&] { return mc->move_speed == 0.0f; }));
    EXPECT_NEAR(HeadZ(), kStationA, 0.01f);
    // With that demand still set, a hundred more steps would show any creeping into the node
    // before.
    Step(100);
    EXPECT_NEAR(HeadZ(), kStationA, 0.01f) << "no further than the node's start";
    EXPECT_EQ(mc->node.get(), Node(2));
    EXPECT_FLOAT_EQ(player->transform()->position().x, 2.0f);

    mc->ChangeDirection(*mc->revers_direction);
    ASSERT_FALSE(mc->move_back);
    Drive(20.0f);
    ASSERT_TRUE(StepUntil([&] { return HeadZ() > kStationA + 100.0f; }));
    EXPECT_NEAR(player->transform()->position().x, 2.0f, 0.01f);
    // The target must be ahead again; one of those last used in reverse would pull the train
    // backwards.
    EXPECT_GT(mc->t2->position().z, HeadZ());
}

// Backing up changes no rule: a sign passed stays passed, rolling back through the stop zone is no
// stop, and coming to rest in it is one.
TEST_F(DrivingTest, BackingUpToAnOverrunSignStopsThereAndTheSkipStays) {
    StaticData::missions[0].can_ignore_stations = true;
    StartRun();
    DriveInto(Node(2));
    HaltAt(kSignA + 10.0f);
    // One step with the head past the sign lets the overrun be noticed before the train backs up.
    Step();
    ASSERT_TRUE(events->sign_skiped_this_station);
    mc->ChangeDirection(*mc->revers_direction);
    Drive(12.0f);
    // Stops stepping while the head is inside the stop zone but still rolling, which the next
    // check requires.
    ASSERT_TRUE(StepUntil([&] { return HeadZ() <= kSignA + 1.0f; }));
    EXPECT_LT(mc->move_speed, -1.0f);
    EXPECT_FALSE(mc->stop_on_station()) << "rolling back through the zone";
    mc->target_speed = 0.0f;
    // In reverse, throttle 12 asks for a third of it, 4, and the full brake takes (1 + 1) x 3 = 6
    // per model step, so the train comes to rest at once, still inside the zone.
    mc->ChangeBrake();
    Step();
    EXPECT_TRUE(mc->stop_on_station());
    EXPECT_TRUE(events->sign_skiped_this_station);
}

}  // namespace
