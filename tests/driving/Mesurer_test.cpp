// A dial's needle.
#include <gtest/gtest.h>

#include "driving/Mesurer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/WorldFixture.h"

namespace {

// z is the needle's expected angle in degrees; max_angle is the angle at max_value, and its sign
// gives the direction of turning.
struct NeedleCase {
    float value;
    float max_value;
    float max_angle;
    float z;
};

class Needle : public WorldTest, public ::testing::WithParamInterface<NeedleCase> {};

TEST_P(Needle, TurnsInProportionKeepingItsOtherAngles) {
    const NeedleCase& c = GetParam();
    auto* dial = platform::GameObject::Create("Dial")->AddComponent<Mesurer>();
    dial->arrow =
        platform::GameObject::Create("Arrow", dial->transform())->AddComponent<platform::RectTransform>();
    // The other two angles start away from zero, so a needle that rewrote its whole rotation would
    // be noticed.
    dial->arrow->transform()->SetLocalEulerAngles({10.0f, 20.0f, 0.0f});
    dial->max_value = c.max_value;
    dial->max_angle = c.max_angle;
    dial->SetValue(c.value);
    EXPECT_FLOAT_EQ(dial->Value(), c.value);
    const platform::Vector3 euler = dial->arrow->transform()->localEulerAngles();
    // Euler angles may be read back a full turn away, -18 as 342, so the difference is taken
    // around the circle.
    EXPECT_NEAR(platform::Math::DeltaAngle(euler.z, c.z), 0.0f, 1e-2f);
    EXPECT_NEAR(euler.x, 10.0f, 1e-2f);
    EXPECT_NEAR(euler.y, 20.0f, 1e-2f);
}

// The angle is value / max_value * max_angle: 150 / 200 * -270 = -202.5. Negative values are not
// clamped, and a max_value of 0 gives angle 0 instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Table, Needle,
                         ::testing::Values(NeedleCase{50, 100, 90, 45}, NeedleCase{100, 100, 90, 90},
                                           NeedleCase{-20, 100, 90, -18}, NeedleCase{150, 200, -270, -202.5f},
                                           NeedleCase{5, 0, 90, 0}));

}  // namespace
