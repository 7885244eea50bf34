/*
 * Checks how a run becomes a day or a night ride and what that does to the sky, the main light and
 * the ambient light. Each test sets the static mission table and level before Run, since the
 * component chooses from them in its first frame. Level 0 is a free ride with a random choice,
 * while a mission's own flag decides on the others. Results are read from the component and from
 * the render settings it writes.
 */
#include "ambience/DayAndNight.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/RenderSettings.h"
#include "progress/StaticData.h"
#include "support/EveryMission.h"
#include "support/ProgressFixture.h"

namespace {

using platform::Color;

Color Grey(float value) {
    return {value, value, value, 1.0f};
}

class DayAndNightTest : public ProgressTest {
protected:
    // A fresh component, as each run's scene has, past its first frame.
    DayAndNight& Run() {
        auto* object = platform::GameObject::Create("DayAndNight");
        auto* light = object->AddComponent<platform::Light>();
        auto* look = object->AddComponent<DayAndNight>();
        // The light has to be in place before the step, which already sets its intensity.
        look->GlobalLight = light;
        Step();
        return *look;
    }

    // A reference rather than a copy, so each read sees what the component last wrote.
    const platform::RenderSettings& settings = platform::RenderSettings::Current();
};

TEST_F(DayAndNightTest, EveryMissionOfEveryTableIsADayRun) {
    for (const LineMission& m : EveryMission()) {
        StaticData::CurrentLine = m.line;
        // The table is filled for the current line, so the line has to be set first.
        StaticData::SetMissions();
        StaticData::CurrentLevel = m.mission;
        EXPECT_FALSE(Run().night) << m.Name();
    }
}

TEST_F(DayAndNightTest, DayAndNightSetTheSkyTheMainLightAndTheAmbientLight) {
    struct Case {
        bool night;
        float intensity;
        Color ambient;
    };
    for (const Case c : {Case{false, 1.0f, Grey(0.7058823f)}, Case{true, 0.25f, Grey(0.2720588f)}}) {
        StaticData::missions = {Mission("A", "B", 10)};
        // Levels count from 1, so level 1 below reads missions[0].
        StaticData::missions[0].night = c.night;
        StaticData::CurrentLevel = 1;
        const DayAndNight& look = Run();
        EXPECT_EQ(look.night, c.night);
        EXPECT_EQ(settings.skybox, c.night ? look.skyboxNight : look.skyboxDay);
        EXPECT_FLOAT_EQ(look.GlobalLight->intensity, c.intensity);
        EXPECT_EQ(settings.ambientLight, c.ambient);
        EXPECT_TRUE(log.Contains(c.night ? "DAY AND NIGHT night" : "DAY AND NIGHT day"));
    }
}

TEST_F(DayAndNightTest, AboutFourFreeRidesInElevenAreNightRides) {
    StaticData::CurrentLevel = 0;
    DayAndNight& look = Run();
    constexpr int kRides = 2200;
    int nights = 0;
    for (int seed = 0; seed < kRides; ++seed) {
        platform::Random::InitState(static_cast<uint32_t>(seed));
        // Another Start draws again on the same component, and the fixed seeds 0 to 2199 make the
        // count repeatable.
        look.Start();
        nights += look.night ? 1 : 0;
    }
    // 4/11 is 0.364; the band is about four standard deviations either side.
    EXPECT_GT(nights, kRides * 0.32);
    // The limits come to 704 and 902 nights around an expected 800.
    EXPECT_LT(nights, kRides * 0.41);
}

TEST_F(DayAndNightTest, SetValueRunsFromTheDarkestToTheBrightestSetting) {
    struct Case {
        float value;
        float intensity;
        float brightness;
    };
    StaticData::missions = {Mission("A", "B", 10)};
    StaticData::CurrentLevel = 1;
    DayAndNight& look = Run();
    // Both outputs rise linearly with the value: halfway, intensity is 1.2 * 0.5 = 0.6 and
    // brightness is midway between 25/256 and 128/256.
    for (const Case c :
         {Case{0.0f, 0.0f, 25.0f / 256}, Case{0.5f, 0.6f, 76.5f / 256}, Case{1.0f, 1.2f, 0.5f}}) {
        look.SetValue(c.value);
        EXPECT_FLOAT_EQ(look.GlobalLight->intensity, c.intensity) << c.value;
        const Color tint = settings.skybox->GetColor("_Tint");
        EXPECT_FLOAT_EQ(tint.r, c.brightness) << c.value;
        EXPECT_EQ(tint, Grey(tint.r));
        EXPECT_EQ(settings.ambientLight, tint);
    }

    // The fixture's reference is const, so the sky is cleared through Current().
    platform::RenderSettings::Current().skybox = nullptr;
    look.SetValue(1.0f);
    EXPECT_EQ(settings.ambientLight, Grey(0.5f)) << "no sky to tint, the rest still set";
}

}  // namespace
