/*
 * Checks that a run's rain is chosen about half a second after it starts: none for a dry mission,
 * full for a rainy mission or a free ride. Tests set the static mission data first, then Run
 * builds a new weather component around the shared rain effect and returns the intensity it
 * settles on.
 */
#include "ambience/SetWeatherOnLevel.h"

#include <gtest/gtest.h>

#include "driving/MainController.h"
#include "driving/MainTrain.h"
#include "platform/core/GameObject.h"
#include "progress/StaticData.h"
#include "support/EveryMission.h"
#include "support/ProgressFixture.h"

namespace {

// A controller that only names the player's train, and the scene's rain.
class SetWeatherOnLevelTest : public ProgressTest {
protected:
    SetWeatherOnLevelTest() {
        auto* controller = platform::GameObject::Create("controller")->AddComponent<MainController>();
        // Disabled before the first step, so its own updates do not run in a scene that gives it
        // no track.
        controller->SetEnabled(false);
        controller->player = platform::GameObject::Create("train")->AddComponent<MainTrain>();
        rain = platform::GameObject::Create("rain")->AddComponent<platform::RainEffect>();
    }

    // A fresh component, as each run's scene has, past its half second.
    float Run() {
        // Neither possible result, so an untouched effect cannot pass for a chosen one, and the
        // previous run's value is wiped.
        rain->intensity = 0.5f;
        auto* weather = platform::GameObject::Create("weather")->AddComponent<SetWeatherOnLevel>();
        weather->rain = rain;
        StepSeconds(0.4);
        EXPECT_EQ(rain->intensity, 0.5f) << "the rain is chosen half a second in";
        StepSeconds(0.2);
        return rain->intensity;
    }

    platform::RainEffect* rain;
};

TEST_F(SetWeatherOnLevelTest, EveryMissionOfEveryTableIsDry) {
    for (const LineMission& m : EveryMission()) {
        StaticData::CurrentLine = m.line;
        StaticData::SetMissions();
        StaticData::CurrentLevel = m.mission;
        EXPECT_EQ(Run(), 0.0f) << m.Name();
    }
}

TEST_F(SetWeatherOnLevelTest, ARainyMissionAndEveryFreeRideRainFully) {
    StaticData::missions = {Mission("A", "B", 10)};
    StaticData::missions[0].rain = true;
    StaticData::CurrentLevel = 1;
    EXPECT_EQ(Run(), 1.0f);

    // With the mission's flag cleared, the rain in the second run can only come from the free
    // ride.
    StaticData::missions[0].rain = false;
    StaticData::CurrentLevel = 0;
    EXPECT_EQ(Run(), 1.0f);
    EXPECT_TRUE(log.Contains("RAIN 1"));
}

}  // namespace
