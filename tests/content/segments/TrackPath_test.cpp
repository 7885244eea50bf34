// Track lines: where pieces end, which segment keys and joins depend on.
#include "content/segments/TrackPath.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

// Builds paths from curves, arcs and straights and checks their end pose, length and midpoint
// against closed-form geometry. The parameterised cases each start a fresh path and add one piece,
// given as a length, a turn in degrees and a rise. The two plain tests derive further paths from a
// centre line by offsetting and reversing it.
struct PieceCase {
    float length, turn, rise;
};

class TrackPathPieceTest : public ::testing::TestWithParam<PieceCase> {};

TEST_P(TrackPathPieceTest, EndsLevelWhereTheTurnAndRiseTakeIt) {
    const PieceCase c = GetParam();
    TrackPath path;
    path.Curve(c.length, c.turn, c.rise);
    const float theta = c.turn * Math::Deg2Rad;
    // An arc has radius length / theta, so a zero turn needs its own branch to avoid dividing by
    // zero. For length 300 and turn -25, theta is about -0.436, giving x near -64.4 and z near
    // 290.6: negative turns go left.
    const Vector3 expected =
        c.turn == 0.0f ? Vector3(0, c.rise, c.length)
                       : Vector3((1 - std::cos(theta)) / theta, 0, std::sin(theta) / theta) * c.length +
                             Vector3(0, c.rise, 0);
    EXPECT_LT(Math::Distance(path.End().position, expected), 0.01f);
    const Vector3 heading = path.End().Forward();
    EXPECT_NEAR(std::atan2(heading.x, heading.z), theta, 1e-4f);
    // The heading must be level even for pieces that rise or fall.
    EXPECT_NEAR(heading.y, 0.0f, 1e-6f);
    EXPECT_NEAR(path.Length(), c.length, 0.002f * c.length + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Pieces, TrackPathPieceTest,
                         ::testing::Values(PieceCase{250, 0, 0}, PieceCase{300, -25, 0},
                                           PieceCase{280, 18, 0}, PieceCase{320, 0, 4},
                                           PieceCase{300, 12, -5}));

TEST(TrackPath, OffsetRunsBesideItAndReversedRunsBack) {
    TrackPath centre;
    centre.Arc(90, 50);
    // The right-hand side of a right turn is its inside.
    const TrackPath inside = centre.Offset(2.0f);
    EXPECT_NEAR(inside.Length(), 48.0f * Math::PI / 2.0f, 0.05f);
    EXPECT_LT(Math::Distance(inside.End().position, {50, 0, 48}), 0.01f);
    const TrackPath back = inside.Reversed();
    EXPECT_EQ(back.Start().position, inside.End().position);
    EXPECT_LT(Math::Distance(back.Start().Forward(), -inside.End().Forward()), 1e-5f);
    EXPECT_FLOAT_EQ(back.Length(), inside.Length());
    const TrackPath::Pose midway = back.At(back.Length() * 0.5f);
    // Halfway back must still lie on the radius 48 arc around (50, 0, 0).
    EXPECT_NEAR(Math::Distance(midway.position, {50, 0, 0}), 48.0f, 0.05f);
}

TEST(TrackPath, VaryingOffsetTurnsWithItsSlope) {
    TrackPath centre;
    centre.Straight(20.0f, 1.0f);
    const TrackPath swung = centre.Offset([](float s) { return 0.25f * s; });
    // An offset growing 0.25 per unit swings the heading about 14 degrees right of the centre
    // line.
    EXPECT_NEAR(Math::Angle(swung.At(10).Forward(), Vector3(0.25f, 0, 1)), 0.0f, 0.1f);
    EXPECT_LT(Math::Distance(swung.End().position, {5, 0, 20}), 1e-4f);
}

}  // namespace
