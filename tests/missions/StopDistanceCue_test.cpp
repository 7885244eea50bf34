#include "missions/StopDistanceCue.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "content/scenes/DrivingTuning.h"
#include "driving/MainController.h"
#include "platform/anim/AnimationCurve.h"
#include "support/WorldFixture.h"

namespace {

using platform::AnimationCurve;
using platform::Keyframe;

// The switch to tenths looks at the unrounded value, so 9.96 reads 10.0 m; -0.02 rounds to zero
// and is not yet past.
TEST(StopDistanceCue, WholeMetresFarOutTenthsCloseInAndPastTheSign) {
    const struct {
        float ahead;
        const char* text;
    } cases[] = {
        {150.0f, "150 m"}, {42.4f, "42 m"}, {10.0f, "10 m"},   {9.96f, "10.0 m"},
        {3.44f, "3.4 m"},  {0.0f, "0.0 m"}, {-0.02f, "0.0 m"}, {-1.2f, "1.2 m past"},
    };
    for (const auto& c : cases) EXPECT_EQ(StopDistanceCue::Text(c.ahead), c.text) << c.ahead;
}

struct BoundsCase {
    const char* what;
    AnimationCurve coast;  // empty: the game's own tuning
    float share;
};

void PrintTo(const BoundsCase& c, std::ostream* os) {
    *os << c.what;
}

class BrakingBounds : public WorldTest, public ::testing::WithParamInterface<BoundsCase> {};

// The cue trusts the bounds instead of walking the steps: a bound on the wrong side of the walked
// distance calls the brake too early or too late.
TEST_P(BrakingBounds, HoldTheWalkedDistanceAtEverySpeed) {
    const BoundsCase& c = GetParam();
    auto* run = platform::GameObject::Create("Controller")->AddComponent<MainController>();
    DrivingTuning::Apply(*run);
    if (!c.coast.keys.empty()) run->spd_minus_delta = c.coast;
    for (const float speed : {0.0f, 0.04f, 0.06f, 1.0f, 12.5f, 30.0f, 60.0f, 73.3f, 90.0f, -20.0f}) {
        run->move_speed = speed;
        const float walked = StopDistanceCue::BrakingDistance(*run, c.share);
        const StopDistanceCue::Bounds bounds = StopDistanceCue::BrakingDistanceBounds(*run, c.share);
        EXPECT_LE(bounds.low, walked) << "speed " << speed;
        EXPECT_GE(bounds.high, walked) << "speed " << speed;
        // With the game's own curve, loose bounds would leave the steps walked at every frame.
        if (c.coast.keys.empty() && walked > 10.0f) {
            EXPECT_LT(bounds.high, walked * 1.1f) << "speed " << speed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tunings, BrakingBounds,
    ::testing::Values(
        BoundsCase{"GameTuningFirmBrake", {}, StopDistanceCue::kFirmBrake},
        BoundsCase{"GameTuningNoBrake", {}, 0.0f}, BoundsCase{"GameTuningFullBrake", {}, 1.0f},
        // Tangents that swing the curve past its keys' values between them.
        BoundsCase{"OvershootingCurve",
                   AnimationCurve({Keyframe(0.0f, 0.05f, 0.0f, 0.9f), Keyframe(1.0f, 0.1f, 0.9f, 0.0f)}),
                   StopDistanceCue::kFirmBrake},
        // Coasting that pushes instead of slowing at low speed: the brake still wins.
        BoundsCase{"CoastingPushesAtRest",
                   AnimationCurve({Keyframe(0.0f, -0.4f), Keyframe(0.5f, 0.2f), Keyframe(1.0f, 0.1f)}),
                   StopDistanceCue::kFirmBrake},
        // Coasting stronger than the brake: never stops, both bounds infinite.
        BoundsCase{"CoastingOutpullsTheBrake", AnimationCurve::Constant(0.0f, 1.0f, -5.0f), 0.0f}),
    [](const ::testing::TestParamInfo<BoundsCase>& info) { return info.param.what; });

}  // namespace
