// Baking rail files from segment templates that carry their probe start markers.
#include "network/tools/RailBaker.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "TestRails.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/ScratchDir.h"
#include "support/WorldFixture.h"

using namespace platform;
using namespace test_rails;

namespace {

// A 10-unit piece with a direct track at x = -2 (+Z) and a reverse one at x = 2 (-Z), and a trigger
// zone over both, like a station's.
SegmentTemplateRef TwoTrackTemplate(const std::string& name, bool markers = true) {
    // `markers` is captured by value because the lambda is kept in the template and runs after
    // this function has returned.
    auto build = [markers](GameObject& root) {
        root.AddComponent<SubwayNode>();
        AddStraightTrack(root.transform(), 10.0f, -2.0f, "Direct");
        AddStraightTrack(root.transform(), 10.0f, 2.0f, "Revers");
        // The zone spans x -4 to 4, y -1 to 3 and z 0 to 10, so both start markers lie inside it
        // and it must not be taken for track.
        AddBox(root.transform(), "Zone", {0.0f, 1.0f, 5.0f}, {8.0f, 4.0f, 10.0f})->isTrigger = true;
        if (!markers) return;
        Transform* direct = GameObject::Create("DirectWpStart", root.transform())->transform();
        direct->SetLocalPosition({-2.0f, 1.0f, 0.5f});
        Transform* revers = GameObject::Create("ReversWpStart", root.transform())->transform();
        revers->SetLocalPosition({2.0f, 1.0f, 9.5f});
        // The half turn makes the marker face -Z, so probing runs from z = 9.5 back towards 0.
        revers->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    };
    auto rail = std::make_shared<RailData>();
    rail->log = "some_train_enable";
    return std::make_shared<SegmentTemplate>(name, build, rail);
}

// Each test bakes templates into its own scratch directory and reads the files back through
// RailData::Load, so what counts is the stored result and not just the returned summary.
class RailBakerTest : public WorldTest {
protected:
    platform::prefs_test::ScratchDir scratch;
};

TEST_F(RailBakerTest, StoresBothTracksOfEveryTemplateAndKeepsTheirNotes) {
    const SegmentTemplateRef a = TwoTrackTemplate("A"), b = TwoTrackTemplate("B");
    const auto baked = RailBaker::Bake("7", {a, b}, scratch.Path());

    ASSERT_EQ(baked.size(), 2u);
    EXPECT_EQ(baked[1].template_name, "B");
    // The probe steps 2.5 units from 0.5 in: at 0.5, 3, 5.5 and 8 along the 10-unit piece.
    EXPECT_EQ(baked[1].direct_points, 4u);
    // Going backwards the steps land at z = 9.5, 7, 4.5 and 2, hence four points and a last z of 2
    // below.
    EXPECT_EQ(baked[1].revers_points, 4u);
    for (const SegmentTemplateRef& source : {a, b}) {
        const std::shared_ptr<RailData> stored = RailData::Load("7", source->name(), scratch.Path());
        // Baking fills the template's own record as well as the file, and the two must agree in
        // full.
        EXPECT_EQ(*stored, *source->data);
        EXPECT_EQ(stored->log, "some_train_enable");
        ASSERT_EQ(stored->ReversWayPoints.size(), 4u);
        ASSERT_EQ(stored->DirectWayPoints.size(), 4u);
        EXPECT_NEAR(stored->DirectWayPoints.back().z, 8.0f, 1e-3f);
        EXPECT_NEAR(stored->ReversWayPoints.back().z, 2.0f, 1e-3f);
        EXPECT_NEAR(stored->DirectWayPoints.front().x, -2.0f, 1e-4f);
        EXPECT_NEAR(stored->ReversWayPoints.front().x, 2.0f, 1e-4f);
        EXPECT_NEAR(stored->ReversWayPoints.front().z, 9.5f, 1e-3f);
    }
    // This setting is static and shared by all physics queries, so a bake that left it changed
    // would affect code that runs later.
    EXPECT_TRUE(Physics::queriesHitTriggers);
}

TEST_F(RailBakerTest, TemplateWithoutStartMarkerIsNamed) {
    try {
        // The order matters: the good template comes first, so its file is already written when
        // the bare one throws.
        RailBaker::Bake("7", {TwoTrackTemplate("Good"), TwoTrackTemplate("Bare", false)}, scratch.Path());
        FAIL() << "a template without markers was baked";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("Bare"), std::string::npos) << e.what();
    }
    // A failed bake does not undo the templates finished before it.
    EXPECT_FALSE(RailData::Load("7", "Good", scratch.Path())->DirectWayPoints.empty());
}

}  // namespace
