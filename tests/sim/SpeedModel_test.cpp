/*
 * Loads the Game scene with a train at a given upgrade level, then feeds the same speed, throttle
 * target and brake to SpeedModel and to the scene's MainController and compares the speed each
 * gives after one step. Progress is written to an in-memory store before the scene loads, and the
 * model is built from the loaded controller, so both sides start from the same train.
 */
#include "sim/SpeedModel.h"

#include <gtest/gtest.h>

#include "content/scenes/Scenes.h"
#include "driving/MainController.h"
#include "platform/core/Loop.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefs.h"
#include "platform/prefs/Prefs.h"
#include "progress/StaticData.h"

namespace {

struct Demand {
    float speed;
    float target;
    float brake;
};

// The bot plans its stops with the copy; the run moves with the controller. Both must agree step for
// step, upgrades included.
class SpeedModelMatchesTheController : public ::testing::TestWithParam<int> {};

TEST_P(SpeedModelMatchesTheController, ForEveryDemand) {
    platform::World world;
    platform::Prefs::SetStore(std::make_unique<platform::MemoryPrefs>());
    // Train 0 with its Engine and Brakes upgrades at the level of the case.
    platform::Prefs::SetInt("gold", 0);
    // Level 4, for example, stores "4,4,0,True".
    platform::Prefs::SetString("Train0",
                               std::to_string(GetParam()) + "," + std::to_string(GetParam()) + ",0,True");
    StaticData::Reset();
    StaticData::CurrentLine = 1;
    StaticData::CurrentLevel = 0;
    StaticData::SetMissions();
    RegisterScenes();
    ASSERT_TRUE(platform::SceneManager::LoadSceneNow(world, "Game"));
    platform::Loop::HeadlessFrame(world);
    MainController& controller = *MainController::Instance;
    // Built once for all demands: Step gets the changing values as arguments, while the controller
    // reads them from its fields.
    const SpeedModel model(controller);

    const float top = controller.max_speed;
    const float full = controller.max_brake_speed;
    for (const Demand& d :
         {Demand{0.0f, top, 0.0f}, Demand{0.02f, 0.0f, 0.0f}, Demand{0.5f, 0.0f, 0.0f},
          Demand{10.0f, top, 0.0f}, Demand{10.0f, 5.0f, 0.0f}, Demand{30.0f, 0.0f, full},
          Demand{30.0f, 0.0f, full * 0.05f}, Demand{top, top, 0.0f}, Demand{top, 0.0f, full},
          Demand{40.0f, top, full}, Demand{40.0f, top * 0.5f, full * 0.2f}}) {
        // CalkulateSpeed overwrites move_speed with its result, so all three inputs are set again
        // for each demand and no case inherits the previous one's speed.
        controller.move_speed = d.speed;
        controller.target_speed = d.target;
        controller.brake_speed = d.brake;
        controller.CalkulateSpeed();
        EXPECT_FLOAT_EQ(model.Step(d.speed, d.target, d.brake), controller.move_speed)
            << "from " << d.speed << " with throttle " << d.target << " and brake " << d.brake;
    }
}

INSTANTIATE_TEST_SUITE_P(UpgradeLevels, SpeedModelMatchesTheController, ::testing::Values(0, 4));

}  // namespace
