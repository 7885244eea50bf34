// Named colour properties of materials.
#include "platform/render/Material.h"

#include <gtest/gtest.h>

#include "support/WorldFixture.h"

using namespace platform;

namespace {

// The two colours differ in each channel, alpha included, so a value from the wrong set cannot
// pass for the right one.
constexpr Color kDusk{0.1f, 0.2f, 0.3f, 1.0f};
constexpr Color kNoon{0.9f, 0.8f, 0.7f, 0.5f};

TEST(MaterialTest, NamedColourReadsBackTheLastValueSet) {
    Material sky("Sky");
    EXPECT_FALSE(sky.HasProperty("_Tint"));
    sky.SetColor("_Tint", kDusk);
    sky.SetColor("_Tint", kNoon);
    sky.SetColor("_Horizon", kDusk);
    EXPECT_TRUE(sky.HasProperty("_Tint"));
    EXPECT_EQ(sky.GetColor("_Tint"), kNoon);
    EXPECT_EQ(sky.GetColor("_Horizon"), kDusk);
    EXPECT_EQ(sky.color, Color::white()) << "a named property must not touch the main colour";
}

// The shader names of the two colour fields are the fields themselves, whichever way they are written.
TEST(MaterialTest, ShaderNamesOfTheColourFieldsAreTheFields) {
    struct Case {
        const char* property;
        Color Material::*field;
    };
    for (const Case& c : {Case{"_Color", &Material::color}, Case{"_EmissionColor", &Material::emission}}) {
        SCOPED_TRACE(c.property);
        Material lamp("Lamp");
        // Known before anything is set, unlike _Tint in the test above.
        EXPECT_TRUE(lamp.HasProperty(c.property));
        lamp.SetColor(c.property, kDusk);
        EXPECT_EQ(lamp.*c.field, kDusk);
        // The other direction: writing the field must show through the name, which a separate copy
        // kept by SetColor would fail.
        lamp.*c.field = kNoon;
        EXPECT_EQ(lamp.GetColor(c.property), kNoon);
    }
}

TEST(MaterialTest, UnknownPropertyWarnsNamingTheMaterialAndReadsBlack) {
    LogCapture log;
    // Held as const, so this also requires GetColor to be callable on a const material.
    const Material sky("NightSky");
    EXPECT_EQ(sky.GetColor("_Tint"), Color::black());
    EXPECT_EQ(log.Count(LogLevel::Warning, "NightSky"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "_Tint"), 1);
}

}  // namespace
