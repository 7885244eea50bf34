// The library's sets: what the line generator and the way-point tool rely on.
#include "content/segments/SegmentLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <stdexcept>

#include "content/segments/ContentSets.h"
#include "network/SubwayGenerator.h"
#include "platform/core/Prefab.h"
#include "platform/prefs/ScratchDir.h"
#include "support/WorldFixture.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

// Runs each test once per set name. The sets come from a cache shared by the whole program, so a
// test may clone templates but must not change them.
class SegmentLibraryTest : public WorldTest, public ::testing::WithParamInterface<std::string> {
protected:
    const SegmentSet& set() const { return TemplatesOf(GetParam()); }
    // Where a template's ExitKey lies, seen from its EnterKey.
    Transform& ExitKey(const SegmentTemplateRef& source) {
        // The clone is left where it was made, with its EnterKey at the origin, so the ExitKey's
        // world position and angles already are the offset from one key to the other. The clone
        // stays in the test's world, which keeps the returned reference good.
        return *Instantiate(*source)->transform()->Find("ExitKey");
    }
};

TEST_P(SegmentLibraryTest, HoldsTheTemplatesTheGeneratorDrawsFrom) {
    EXPECT_EQ(set().name, GetParam());
    // Generator ids count from 1: the tunnel with id 4 that closes a line is index 3, so fewer
    // than four would leave none to close with.
    ASSERT_GE(set().tunnels.size(), 4u);
    EXPECT_GE(set().stations.size(), 2u);
    EXPECT_EQ(set().finish.size(), 1u);
    // One collection for all three lists, because a name must not repeat across kinds either.
    // Names become rail file names, as in rails/2/tunnel_left.json, and parts of test names, hence
    // the narrow pattern.
    std::set<std::string> names;
    for (const auto* list : {&set().tunnels, &set().stations, &set().finish})
        for (const auto& source : *list) {
            EXPECT_TRUE(std::regex_match(source->name(), std::regex("[a-z][a-z0-9_]*"))) << source->name();
            EXPECT_TRUE(names.insert(source->name()).second) << source->name() << " twice";
            ASSERT_NE(source->data, nullptr);
        }
}

TEST_P(SegmentLibraryTest, TunnelsTurnBothWaysAndClimbGently) {
    // The fourth ends every line: straight on.
    const Transform& end = ExitKey(set().tunnels[3]);
    EXPECT_NEAR(end.position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(end.position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(Math::DeltaAngle(0.0f, end.eulerAngles().y), 0.0f, 1e-3f);

    int left = 0, right = 0, graded = 0, background = 0;
    for (const auto& tunnel : set().tunnels) {
        const Transform& exit = ExitKey(tunnel);
        // DeltaAngle gives a signed turn, so a heading of 340 degrees counts as -20 and falls in
        // the left range, not as a large right turn.
        const float turn = Math::DeltaAngle(0.0f, exit.eulerAngles().y);
        // Rise over forward run: 2 m up across 200 m is 0.01, enough to count as graded and still
        // under the limit of 0.02.
        const float grade = exit.position().y / exit.position().z;
        if (turn <= -10.0f && turn >= -30.0f) ++left;
        if (turn >= 10.0f && turn <= 30.0f) ++right;
        if (std::fabs(grade) > 0.005f) ++graded;
        EXPECT_LT(std::fabs(grade), 0.02f) << tunnel->name();
        // This text in a template's log marks a tunnel with a background train; the others have no
        // need to end in line with their start.
        if (tunnel->data->log.find("some_train_enable") == std::string::npos) continue;
        ++background;
        // The background train drives straight from one end to the other.
        EXPECT_NEAR(exit.position().x, 0.0f, 1e-3f) << tunnel->name();
    }
    EXPECT_GE(left, 1);
    EXPECT_GE(right, 1);
    EXPECT_GE(graded, 1);
    EXPECT_GE(background, 1);
}

INSTANTIATE_TEST_SUITE_P(EverySet, SegmentLibraryTest, ::testing::ValuesIn(SegmentLibrary::SetNames()),
                         [](const auto& info) { return "set" + info.param; });

TEST(SegmentLibrary, KnowsExactlyTheFiveLineFamilies) {
    const platform::World run;  // Set keeps the sets a run has built
    EXPECT_EQ(SegmentLibrary::SetNames(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    // An unknown name throws from both Build and Set, unlike Style, which falls back to the first
    // set.
    EXPECT_THROW(SegmentLibrary::Build("6", {.load_rails = false}), std::out_of_range);
    EXPECT_THROW(SegmentLibrary::Set(""), std::out_of_range);
}

TEST(SegmentLibrary, ReadsRailRecordsAndKeepsTheTemplatesText) {
    const prefs_test::ScratchDir scratch;
    RailData stored;
    // Only this one record is written, so every other template of the set has to cope with a
    // missing file.
    stored.Write({{2, 0, 0.5f}, {2, 0, 1.5f}}, {{-2, 0, 1.5f}, {-2, 0, 0.5f}});
    // Differs from the template's own text on purpose: the check below shows that loading takes
    // the points from the file but not this log.
    stored.log = "edited by hand";
    ASSERT_TRUE(stored.Save("2", "tunnel_straight", scratch.Path()));
    // Has to exist before Build, or errors logged during the build would not be counted.
    const LogCapture log;
    const SegmentSet set = SegmentLibrary::Build("2", {.load_rails = true, .assets_root = scratch.Path()});
    // Index 3 is tunnel_straight, the template the record was saved under.
    const RailData& loaded = *set.tunnels[3]->data;
    EXPECT_EQ(loaded.DirectWayPoints, stored.DirectWayPoints);
    EXPECT_EQ(loaded.ReversWayPoints, stored.ReversWayPoints);
    EXPECT_EQ(loaded.log, "some_train_enable");
    // The other records are missing: they stay empty, and the set names the first of them for the
    // scene that needs it to say once.
    EXPECT_TRUE(set.tunnels[0]->data->DirectWayPoints.empty());
    EXPECT_NE(set.damage.find((scratch.Path() / "rails" / "2" / "tunnel_left.json").string()),
              std::string::npos)
        << set.damage;
    EXPECT_NE(set.damage.find("does not exist"), std::string::npos) << set.damage;
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST(SegmentLibrary, InstallsEachSetUnderItsLine) {
    const World world;
    SubwayGenerator& generator = *GameObject::Create("Generator")->AddComponent<SubwayGenerator>();
    SegmentLibrary::Install(generator);
    using Templates = std::vector<SegmentTemplateRef> SubwayGenerator::*;
    // Pointers to the generator's list members let one loop compare all five lines, so a list
    // installed under the wrong line shows up with its set's name.
    const struct {
        const char* set;
        Templates tunnels, stations, finish;
    } lines[] = {
        {"1", &SubwayGenerator::americanTunnels, &SubwayGenerator::americanStations,
         &SubwayGenerator::americanFinish},
        {"2", &SubwayGenerator::englandTunnels, &SubwayGenerator::englandStations,
         &SubwayGenerator::englandFinish},
        {"3", &SubwayGenerator::japanTunnels, &SubwayGenerator::japanStations, &SubwayGenerator::japanFinish},
        {"4", &SubwayGenerator::londonTunnels, &SubwayGenerator::londonStations,
         &SubwayGenerator::londonFinish},
        {"5", &SubwayGenerator::parisTunnels, &SubwayGenerator::parisStations, &SubwayGenerator::parisFinish},
    };
    for (const auto& line : lines) {
        const SegmentSet& set = SegmentLibrary::Set(line.set);
        // Compared by address: a second request must hand back the same set, not an equal copy
        // built anew.
        EXPECT_EQ(&SegmentLibrary::Set(line.set), &set);
        EXPECT_EQ(generator.*line.tunnels, set.tunnels) << line.set;
        EXPECT_EQ(generator.*line.stations, set.stations) << line.set;
        EXPECT_EQ(generator.*line.finish, set.finish) << line.set;
    }
}

// Each set sounds like itself in the cab, and the later sets do not borrow the first ones' sounds.
TEST(SegmentLibrary, EachOfTheNewerSetsHasItsOwnTunnelAndJingles) {
    const SegmentStyle& first = SegmentLibrary::Style("1");
    for (const char* name : {"4", "5"}) {
        const SegmentStyle& style = SegmentLibrary::Style(name);
        EXPECT_NE(style.tunnel_sound, first.tunnel_sound) << name;
        EXPECT_NE(style.jingles, first.jingles) << name;
        EXPECT_NE(style.jingles[0], style.jingles[1]) << name;
        EXPECT_NE(style.wall, first.wall) << name;
        EXPECT_NE(style.surface->name, first.surface->name) << name;
    }
    EXPECT_NE(SegmentLibrary::Style("4").tunnel_sound, SegmentLibrary::Style("5").tunnel_sound);
    // Also compared by address: an unknown name gets the first set's style itself instead of an
    // exception.
    EXPECT_EQ(&SegmentLibrary::Style("no such set"), &first);
}

}  // namespace
