// Filling the way-point records of several templates, with and without reverse-track markers.
#include "network/tools/AutoGenerateWp.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestRails.h"
#include "network/tools/Locator.h"
#include "support/WorldFixture.h"

using namespace platform;
using namespace test_rails;

namespace {

// Two segments, each with a direct track at x = -2 running +Z and a reverse track at x = 2 running
// -Z, both 1 unit above the bed at their start; the second segment is twice as long.
class AutoGenerateWpTest : public WorldTest {
protected:
    // The lists of the driver run in parallel: entry k of the start markers belongs to entry k of
    // the records, so each pass appends one entry to each list. The segments lie 50 units apart in
    // height, which keeps their tracks away from each other.
    AutoGenerateWpTest() {
        driver = GameObject::Create("Driver")->AddComponent<AutoGenerateWp>();
        driver->locator = MakeProbe(driver->transform(), vec3::zero);
        driver->locator->auto_find_colider = true;
        for (int k = 0; k < 2; ++k) {
            const float length = 10.0f * (k + 1);
            GameObject* segment = MakeSegment("Segment" + std::to_string(k), {0.0f, 50.0f * k, 0.0f});
            AddStraightTrack(segment->transform(), length, -2.0f, "Direct");
            AddStraightTrack(segment->transform(), length, 2.0f, "Revers");
            driver->dir_wp_start.emplace_back(Marker(segment, "DirectWpStart", {-2.0f, 1.0f, 0.5f}, 0.0f));
            // The reverse walk starts half a unit before the far end, at z = 9.5 or 19.5, and the
            // yaw of 180 turns it back towards z = 0.
            driver->rev_wp_start.emplace_back(
                Marker(segment, "ReversWpStart", {2.0f, 1.0f, length - 0.5f}, 180.0f));
            driver->data.push_back(segment->GetComponent<SubwayNode>()->data);
        }
    }

    // The placement is local to the segment, so the same numbers serve both segments despite their
    // different heights.
    static Transform* Marker(GameObject* segment, const char* name, const Vector3& at, float yaw) {
        Transform* marker = GameObject::Create(name, segment->transform())->transform();
        marker->SetLocalPosition(at);
        marker->SetLocalEulerAngles({0.0f, yaw, 0.0f});
        return marker;
    }

    AutoGenerateWp* driver;
};

TEST_F(AutoGenerateWpTest, EachRecordGetsItsOwnTwoTracks) {
    driver->GenerateRailData();

    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const RailData& rail = *driver->data[k];
        // One point per unit of track: 10 for the first segment and 20 for the second.
        const int n = 10 * (k + 1);
        ASSERT_EQ(static_cast<int>(rail.DirectWayPoints.size()), n);
        ASSERT_EQ(static_cast<int>(rail.ReversWayPoints.size()), n);
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(rail.DirectWayPoints[i].x, -2.0f, 1e-4f);
            EXPECT_NEAR(rail.DirectWayPoints[i].z, 0.5f + i, 1e-3f);
            EXPECT_NEAR(rail.ReversWayPoints[i].x, 2.0f, 1e-4f);
            // The reverse list is in walking order, from the far end back. With n = 20, point 0
            // lies at z = 19.5 and point 3 at 16.5.
            EXPECT_NEAR(rail.ReversWayPoints[i].z, n - 0.5f - i, 1e-3f);
        }
    }
    // The probe is shared by all the walks and must be back under the driver when they are done.
    EXPECT_EQ(driver->locator->transform()->parent(), driver->transform());
    // One line for each walk: two segments with two tracks each.
    EXPECT_EQ(log.Count(LogLevel::Info, "GENERATE"), 4);
    EXPECT_TRUE(log.Contains("Segment1"));
}

TEST_F(AutoGenerateWpTest, WithoutReverseMarkersBothListsHoldTheDirectWalk) {
    // An empty list of reverse markers is allowed and means that no reverse walk takes place.
    driver->rev_wp_start.clear();
    driver->GenerateRailData();

    for (const auto& rail : driver->data) {
        EXPECT_FALSE(rail->DirectWayPoints.empty());
        EXPECT_EQ(rail->ReversWayPoints, rail->DirectWayPoints);
    }
    // Two walks for two segments: the reverse list is filled from the direct walk, not from a
    // second one.
    EXPECT_EQ(log.Count(LogLevel::Info, "GENERATE"), 2);
}

}  // namespace
