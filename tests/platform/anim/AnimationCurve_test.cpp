#include "platform/anim/AnimationCurve.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr float kEps = 1e-5f;
constexpr float kInf = std::numeric_limits<float>::infinity();

// Four keys so that the segment under test, [1, 3], has neighbours on both sides: evaluation must pick
// it by search, not by being first or last. The unused tangents (in of the left key, out of the right
// key) are large so that using the wrong one shows.
AnimationCurve FourKeys() {
    return AnimationCurve({
        Keyframe(-1.0f, 9.0f),
        Keyframe(1.0f, 2.0f, 50.0f, 1.0f),
        Keyframe(3.0f, 4.0f, -2.0f, 70.0f),
        Keyframe(6.0f, -3.0f, 0.5f, 0.5f),
    });
}

TEST(AnimationCurveTest, EmptyCurveIsZeroAndSingleKeyIsConstant) {
    const AnimationCurve empty;
    const AnimationCurve single({Keyframe(2.0f, 7.5f, 3.0f, -3.0f)});
    for (float t : {-kInf, -10.0f, 0.0f, 2.0f, 2.5f, 1e6f, kInf}) {
        EXPECT_EQ(empty.Evaluate(t), 0.0f) << "t=" << t;
        EXPECT_EQ(single.Evaluate(t), 7.5f) << "t=" << t;
    }
}

TEST(AnimationCurveTest, PassesThroughEveryKey) {
    const AnimationCurve curve = FourKeys();
    for (const Keyframe& key : curve.keys) {
        EXPECT_NEAR(curve.Evaluate(key.time), key.value, kEps) << "t=" << key.time;
    }
}

TEST(AnimationCurveTest, BetweenKeysFollowsHermiteWithTangentsScaledBySpan) {
    // Segment (1, 2, out 1) -> (3, 4, in -2), span 2. By hand, with s = (t - 1) / 2:
    //   v = h00*2 + h10*2*1 + h01*4 + h11*2*(-2)
    //   s = 0.25: h = (0.84375, 0.140625, 0.15625, -0.046875) -> 2.78125
    //   s = 0.5:  h = (0.5, 0.125, 0.5, -0.125)               -> 3.75
    //   s = 0.75: h = (0.15625, 0.046875, 0.84375, -0.140625) -> 4.34375
    // Without the span factor the middle value would be 3.375.
    struct Case {
        float t, expected;
    };
    const AnimationCurve curve = FourKeys();
    for (const Case& c : {Case{1.5f, 2.78125f}, Case{2.0f, 3.75f}, Case{2.5f, 4.34375f}}) {
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, kEps) << "t=" << c.t;
    }
}

TEST(AnimationCurveTest, HoldsEndValuesOutsideTheKeys) {
    // The end keys have non-zero tangents, so any extrapolation would move away from these values.
    const AnimationCurve curve = FourKeys();
    for (float t : {-kInf, -1e6f, -1.0001f}) EXPECT_EQ(curve.Evaluate(t), 9.0f) << "t=" << t;
    for (float t : {6.0001f, 1e6f, kInf}) EXPECT_EQ(curve.Evaluate(t), -3.0f) << "t=" << t;
}

TEST(AnimationCurveTest, NotANumberRatioGivesTheFirstValue) {
    EXPECT_EQ(FourKeys().Evaluate(std::numeric_limits<float>::quiet_NaN()), 9.0f);
}

TEST(AnimationCurveTest, LinearIsAStraightLineInEitherArgumentOrder) {
    // v = 10 - 3 (t - 2) on [2, 6], held at 10 and -2 outside.
    struct Case {
        float t, expected;
    };
    const std::vector<Case> table = {{0.0f, 10.0f}, {2.0f, 10.0f}, {2.5f, 8.5f},  {3.0f, 7.0f}, {4.0f, 4.0f},
                                     {4.9f, 1.3f},  {5.5f, -0.5f}, {6.0f, -2.0f}, {9.0f, -2.0f}};
    const AnimationCurve forward = AnimationCurve::Linear(2.0f, 10.0f, 6.0f, -2.0f);
    const AnimationCurve reversed = AnimationCurve::Linear(6.0f, -2.0f, 2.0f, 10.0f);
    for (const Case& c : table) {
        EXPECT_NEAR(forward.Evaluate(c.t), c.expected, kEps) << "t=" << c.t;
        EXPECT_NEAR(reversed.Evaluate(c.t), c.expected, kEps) << "t=" << c.t;
    }
}

TEST(AnimationCurveTest, EaseInOutIsFlatAtTheEndsAndSymmetric) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 20.0f);
    EXPECT_NEAR(curve.Evaluate(0.5f), 10.0f, kEps);
    // Zero end slopes: a step of 0.01 moves the value by far less than the straight line's 0.2.
    EXPECT_LT(curve.Evaluate(0.01f), 0.01f);
    EXPECT_GT(curve.Evaluate(0.99f), 19.99f);
    for (float t : {0.1f, 0.25f, 0.4f}) {
        EXPECT_NEAR(curve.Evaluate(t) + curve.Evaluate(1.0f - t), 20.0f, kEps) << "t=" << t;
        EXPECT_LT(curve.Evaluate(t), curve.Evaluate(t + 0.05f)) << "t=" << t;
    }
}

TEST(AnimationCurveTest, ConstantHoldsItsValueEverywhere) {
    const AnimationCurve curve = AnimationCurve::Constant(0.0f, 1.0f, 0.35f);
    EXPECT_EQ(curve.length(), 2u);
    for (float t : {-1.0f, 0.0f, 0.3f, 0.5f, 0.8f, 1.0f, 2.0f}) {
        EXPECT_NEAR(curve.Evaluate(t), 0.35f, kEps) << "t=" << t;
    }
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndRefusesTakenTimes) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(Keyframe(5.0f, 50.0f)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(1.0f, 10.0f)), 0);
    EXPECT_EQ(curve.AddKey(Keyframe(3.0f, 30.0f)), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(9.0f, 90.0f)), 3);

    EXPECT_EQ(curve.AddKey(Keyframe(3.0f, -1.0f)), -1);
    EXPECT_EQ(curve.AddKey(Keyframe(std::numeric_limits<float>::quiet_NaN(), -1.0f)), -1);

    ASSERT_EQ(curve.length(), 4u);
    const std::vector<float> times = {1.0f, 3.0f, 5.0f, 9.0f};
    const std::vector<float> values = {10.0f, 30.0f, 50.0f, 90.0f};
    for (size_t i = 0; i < times.size(); ++i) {
        EXPECT_EQ(curve.keys[i].time, times[i]);
        EXPECT_EQ(curve.keys[i].value, values[i]);
    }
}

TEST(AnimationCurveTest, KeyListIsSortedAndFirstKeyWinsATime) {
    const AnimationCurve curve(
        {Keyframe(2.0f, 20.0f), Keyframe(0.0f, 0.0f), Keyframe(2.0f, -5.0f), Keyframe(1.0f, 10.0f)});
    ASSERT_EQ(curve.length(), 3u);
    EXPECT_EQ(curve.keys[0].time, 0.0f);
    EXPECT_EQ(curve.keys[1].time, 1.0f);
    EXPECT_EQ(curve.keys[2].time, 2.0f);
    EXPECT_EQ(curve.keys[2].value, 20.0f);
}

}  // namespace
}  // namespace platform
