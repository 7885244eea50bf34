// The way-point probe on small test rails: where its points land, how a walk ends, what it logs.
#include "network/tools/Locator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestRails.h"
#include "support/WorldFixture.h"

using namespace platform;
using namespace test_rails;

namespace {

// The messages a walk logs when it runs past the end of a track, in the order they are added. Each
// one ends in two blanks, which the exact comparisons depend on.
constexpr const char* kOffTheTrack =
    "No collider;  Width between rails (right) fail;  Width between rails (left) fail;  ";

class LocatorTest : public WorldTest {
protected:
    // Members are built in the order of their declaration, so segment has to stay declared before
    // track, which is laid under it.
    LocatorTest() : segment(MakeSegment()), track(AddStraightTrack(segment->transform(), 10.0f)) {}

    // The probe one unit above the bed at `z`, walking the bed by the editor-set reference.
    Locator& ProbeAt(float z) {
        Locator& probe = *MakeProbe(segment->transform(), {0.0f, 1.0f, z});
        probe.target = track.bed;
        return probe;
    }
    std::vector<std::string> InfoLines() const {
        std::vector<std::string> out;
        for (const auto& line : log.lines())
            if (line.level == LogLevel::Info) out.push_back(line.text);
        return out;
    }

    GameObject* segment;
    StraightTrack track;
};

TEST_F(LocatorTest, StraightRailGivesPointsMidwayStepDistanceApartUpToItsEnd) {
    for (float step : {1.0f, 0.5f, 2.5f}) {
        SCOPED_TRACE(step);
        log.Clear();
        // Starting half a step in makes the points fill the rail evenly. With a step of 2.5 they
        // lie at 1.25, 3.75, 6.25 and 8.75, and the next place, 11.25, is past the end at 10.
        Locator& probe = ProbeAt(step / 2.0f);
        probe.step_distance = step;
        probe.GenerateWayPoints();

        const std::vector<Vector3> points = probe.GetDirectionals();
        const int expected = static_cast<int>(10.0f / step);
        ASSERT_EQ(static_cast<int>(points.size()), expected);
        for (int i = 0; i < expected; ++i) {
            EXPECT_NEAR(points[i].x, 0.0f, 1e-4f) << i;
            // The points lie on the bed at y = 0, although the probe itself travels one unit above
            // it.
            EXPECT_NEAR(points[i].y, 0.0f, 1e-4f) << i;
            EXPECT_NEAR(points[i].z, step / 2.0f + step * i, 1e-3f) << i;
        }
        const std::string n = std::to_string(expected);
        // A walk logs four lines: the start, the rail, the number of points with the reasons for
        // stopping, and the result. The later tests rely on this order when they pick lines by
        // index.
        EXPECT_EQ(InfoLines(), (std::vector<std::string>{"GENERATE", "Bed", "(" + n + ") " + kOffTheTrack,
                                                         "Found " + n + " points"}));
        EXPECT_EQ(probe.output, segment->GetComponent<SubwayNode>()->data);
        EXPECT_TRUE(probe.draw);
        // A single walk also serves as the reverse list, with the same points in the same order.
        EXPECT_EQ(probe.GetRevers(), points);
        EXPECT_EQ(probe.transform()->parent(), segment->transform());
        DestroyImmediate(probe.gameObject());
    }
}

TEST_F(LocatorTest, ProbeReturnsToItsOwnParentWhereTheWalkEnded) {
    // Held by an object outside the segment, like the tool's driver holds it.
    GameObject* holder = GameObject::Create("Holder");
    Locator& probe = ProbeAt(0.5f);
    // The expected end below counts on the probe still standing at z = 0.5 of the segment after
    // this change of parent.
    probe.transform()->SetParent(holder->transform(), true);
    probe.GenerateWayPoints();

    EXPECT_EQ(probe.transform()->parent(), holder->transform());
    const Vector3 end = segment->transform()->InverseTransformPoint(probe.transform()->position());
    // Ten steps of 1 from 0.5 lead to 10.5, the first place where measuring fails. The probe stays
    // there and does not go back to the last point at 9.5.
    EXPECT_NEAR(end.z, 10.5f, 1e-3f);
    EXPECT_NEAR(end.y, 1.0f, 1e-4f);
}

TEST_F(LocatorTest, FailedFirstMeasurementsKeepOnlyPointZero) {
    struct Case {
        const char* name;
        // Plain function pointers are enough, since the lambdas capture nothing and get the probe
        // and the track as arguments.
        void (*arrange)(Locator&, const StraightTrack&);
        std::string messages;
    };
    const Case cases[] = {
        {"beyond the end of the rail",
         [](Locator& p, const StraightTrack&) {
             // The rail ends at z = 10, so at 30 there is neither a bed below nor a rail on either
             // side, and all three messages appear.
             p.transform()->SetLocalPosition({0.0f, 1.0f, 30.0f});
         },
         kOffTheTrack},
        {"another collider than the target below",
         [](Locator& p, const StraightTrack& t) { p.target = t.right; }, "Wrong collider;  "},
        {"rails out of reach", [](Locator& p, const StraightTrack&) { p.width_between_rails = 0.5f; },
         "Width between rails (right) fail;  Width between rails (left) fail;  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Locator& probe = ProbeAt(0.5f);
        c.arrange(probe, track);
        probe.GenerateWayPoints();

        // The starting point is kept even if the first measurement fails, so a failed walk gives
        // one point and not an empty list.
        EXPECT_EQ(probe.GetDirectionals().size(), 1u);
        const std::vector<std::string> lines = InfoLines();
        ASSERT_EQ(lines.size(), 4u);
        // A wrong collider is reported alone, without the two width messages, whereas a missing
        // one comes together with them.
        EXPECT_EQ(lines[2], "(1) " + c.messages);
        EXPECT_EQ(lines[3], "Found 1 points");
        DestroyImmediate(probe.gameObject());
    }
}

TEST_F(LocatorTest, SideRayThatFindsNoRailEndsTheWalkWithoutBendingThePoints) {
    struct Case {
        const char* side;
        // A pointer to member picks which rail of the new track is shortened, so one body serves
        // both sides.
        BoxCollider* StraightTrack::*rail;
        float height;
    };
    // The heights keep the two new segments clear of each other and of the fixture's own track at
    // 0.
    for (const Case& c :
         {Case{"right", &StraightTrack::right, 50.0f}, Case{"left", &StraightTrack::left, 80.0f}}) {
        SCOPED_TRACE(c.side);
        GameObject* short_rail = MakeSegment(std::string("Short ") + c.side, {0.0f, c.height, 0.0f});
        // That rail stops at z = 4 while the bed goes on.
        BoxCollider& rail = *(AddStraightTrack(short_rail->transform(), 10.0f).*c.rail);
        // A length of 4 centred on 2 covers z = 0 to 4. The points at 0.5, 1.5, 2.5 and 3.5 still
        // find both rails; at 4.5 one side ray finds nothing and the walk ends with four points.
        rail.size.z = 4.0f;
        rail.center.z = 2.0f;
        Locator& probe = *MakeProbe(short_rail->transform(), {0.0f, 1.0f, 0.5f});
        probe.auto_find_colider = true;
        probe.GenerateWayPoints();

        const std::vector<Vector3> points = probe.GetDirectionals();
        ASSERT_EQ(points.size(), 4u);
        // A measurement with one side missing must not move a point sideways, so x stays in the
        // middle up to the last one.
        for (const Vector3& p : points) EXPECT_NEAR(p.x, 0.0f, 1e-4f);
        EXPECT_TRUE(log.Contains("(4) Width between rails (" + std::string(c.side) + ") fail;  "));
    }
}

using LocatorRingTest = WorldTest;

TEST_F(LocatorRingTest, ClosedLoopStopsAtTheOverflowLimit) {
    GameObject* segment = MakeSegment();
    constexpr float kRadius = 20.0f;
    Locator& probe = *MakeProbe(segment->transform(), {kRadius, 1.0f, 0.0f});
    probe.target = AddRingTrack(segment->transform(), kRadius);
    probe.GenerateWayPoints();

    const std::vector<Vector3> points = probe.GetDirectionals();
    // On a ring no measurement fails, so the limit is the one thing that ends this walk. It is
    // logged as an error, but the points gathered so far are kept.
    ASSERT_EQ(points.size(), 10001u);
    EXPECT_EQ(log.Count(LogLevel::Error, "Overflow"), 1);
    EXPECT_TRUE(log.Contains("Found 10001 points"));
    // Some 80 laps later the probe still runs between the rails.
    float worst = 0.0f;
    // The distance from the ring's centre less its radius tells how far a point strays from the
    // middle of the track. The largest value is checked, because small errors at each step could
    // add up over the laps.
    for (const Vector3& p : points) worst = std::max(worst, std::abs(std::hypot(p.x, p.z) - kRadius));
    EXPECT_LT(worst, 0.05f);
}

TEST_F(LocatorTest, SearchesTheRailBelowWhenAskedTo) {
    Locator& probe = *MakeProbe(segment->transform(), {0.0f, 1.0f, 0.5f});
    probe.auto_find_colider = true;
    probe.GenerateWayPoints();

    // The rail that was found is stored in target, which was empty before the walk.
    EXPECT_EQ(probe.target.get(), track.bed);
    EXPECT_EQ(probe.GetDirectionals().size(), 10u);
}

TEST_F(LocatorTest, WalkFailsBeforeAnyPointWithoutARailInASegment) {
    struct Case {
        const char* name;
        Locator* (*arrange)();
    };
    const Case cases[] = {
        {"rail outside every segment",
         [] {
             // The probe stands at 101 and the rail is raised to 100, so the usual distance of one
             // unit holds. What makes this walk fail is that no segment encloses the rail.
             Locator* probe = MakeProbe(nullptr, {0.0f, 101.0f, 0.5f});
             probe->target = AddStraightTrack(GameObject::Create("Loose")->transform(), 10.0f).bed;
             probe->target->transform()->parent()->SetPosition({0.0f, 100.0f, 0.0f});
             return probe;
         }},
        {"nothing below the automatic search",
         [] {
             // Far below the tracks of the fixture, so the downward search has nothing to hit.
             Locator* probe = MakeProbe(nullptr, {0.0f, -50.0f, 0.0f});
             probe->auto_find_colider = true;
             return probe;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Locator* probe = c.arrange();
        EXPECT_THROW(probe->GenerateWayPoints(), std::runtime_error);
        // These failures come before the starting point is recorded, unlike a failed first
        // measurement, which leaves one point.
        EXPECT_TRUE(probe->GetDirectionals().empty());
        EXPECT_FALSE(log.Contains("Found"));
    }
}

TEST_F(LocatorTest, EchoReportsTheDistancesAroundTheProbeEverySecond) {
    Locator& probe = ProbeAt(5.0f);
    probe.StartCoroutine("Echo");
    // A little over two seconds, so that the second report does not depend on rounding at the
    // two-second mark.
    StepSeconds(2.1);

    // The bed is one unit below; the directions in which nothing is hit read 0.
    EXPECT_EQ(log.Count(LogLevel::Info, "UP: 0   down: 1   forward: 0   back: 0   "), 2);
}

}  // namespace
