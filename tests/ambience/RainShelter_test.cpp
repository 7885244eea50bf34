/*
 * Checks that RainShelter switches the rain effect on and off from two inputs read while the world
 * steps: whether the open-air object is active and whether the train is in a tunnel. The fixture
 * wires the component by hand, and the test changes the inputs, steps and looks at the effect.
 */
#include "ambience/RainShelter.h"

#include <gtest/gtest.h>

#include "driving/MainTrain.h"
#include "platform/core/GameObject.h"
#include "support/WorldFixture.h"

namespace {

class RainShelterTest : public WorldTest {
protected:
    RainShelterTest() {
        rain = platform::GameObject::Create("rain")->AddComponent<platform::RainEffect>();
        rain->intensity = 1.0f;
        open_air = platform::GameObject::Create("open air");
        train = platform::GameObject::Create("train")->AddComponent<MainTrain>();
        auto* shelter = rain->gameObject()->AddComponent<RainShelter>();
        shelter->rain = rain;
        shelter->open_air = open_air;
        shelter->train = train;
    }

    platform::RainEffect* rain;
    platform::GameObject* open_air;
    MainTrain* train;
};

TEST_F(RainShelterTest, RainFallsOnlyUnderTheSky) {
    struct Case {
        bool open_line;
        bool in_covered_way;
        bool raining;
    };
    // Rain needs an open line and no covered way. The last case repeats the first, so the rain
    // also has to come back after three dry ones.
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false},
                         Case{false, true, false}, Case{true, false, true}}) {
        open_air->SetActive(c.open_line);
        train->in_tunnel = c.in_covered_way;
        Step();
        EXPECT_EQ(rain->isActiveAndEnabled(), c.raining)
            << "open line " << c.open_line << ", covered way " << c.in_covered_way;
        EXPECT_EQ(rain->intensity, 1.0f) << "the weather itself stays as it was";
    }
}

}  // namespace
