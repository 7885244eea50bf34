// Composing, closing, storing and loading lines with SubwayGenerator, on tiny templates.
#include "network/SubwayGenerator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "network/Station.h"
#include "platform/core/Random.h"
#include "platform/prefs/ScratchDir.h"
#include "support/LineInvariants.h"
#include "support/TestSegments.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Gives each test a generator with two distinguishable template sets, an empty line record and a
// root to build under. Tests compose a line with GenerateRandomLine, or with Add calls closed by
// Finilize, then inspect the root's children in order. Save links the segments and writes them to
// the record, from which Load rebuilds them.
class SubwayGeneratorTest : public WorldTest {
protected:
    SubwayGeneratorTest() : us(MakeTestSegmentSet("us")), uk(MakeTestSegmentSet("uk")) {
        // An offset, turned root: placement must not assume the line sits at the origin.
        root = GameObject::Create("Line")->transform();
        root->SetPosition({30, 2, -40});
        root->SetEulerAngles({0, 45, 0});
        generator = GameObject::Create("Generator")->AddComponent<SubwayGenerator>();
        generator->destination = root;
        generator->DATA = std::make_shared<SubwayData>();
        generator->americanTunnels = us.tunnels;
        generator->americanStations = us.stations;
        generator->americanFinish = us.finish;
        generator->englandTunnels = uk.tunnels;
        generator->englandStations = uk.stations;
        generator->englandFinish = uk.finish;
        // A fixed seed makes the random choice of templates the same on every run.
        Random::InitState(7);
    }

    // There are no checks here: `k` must be below the root's child count and that child must carry
    // a SubwayNode. Tests therefore assert the count before they index.
    SubwayNode& Child(int k) const { return *root->GetChild(k)->gameObject()->GetComponent<SubwayNode>(); }
    // A segment shares its template's rail record, so comparing the two pointers tells which
    // template it was built from.
    static bool From(const SubwayNode& node, const SegmentTemplateRef& source) {
        return node.data == source->data;
    }
    static bool FromAny(const SubwayNode& node, const std::vector<SegmentTemplateRef>& set) {
        for (const auto& source : set)
            if (From(node, source)) return true;
        return false;
    }
    // Names come in child order, which is the order along the line. Other segments are skipped,
    // while a nameless station still adds an empty string.
    std::vector<std::string> StationNames() const {
        std::vector<std::string> names;
        for (Transform* child : root->children())
            if (const Station* s = child->gameObject()->GetComponent<Station>()) names.push_back(s->name);
        return names;
    }

    TestSegmentSet us;
    TestSegmentSet uk;
    Transform* root;
    SubwayGenerator* generator;
};

TEST_F(SubwayGeneratorTest, RandomLineHasFixedEndsAndThreeTunnelsBeforeEachFurtherStation) {
    for (const std::vector<std::string>& names :
         {std::vector<std::string>{"Alpha"}, std::vector<std::string>{"Alpha", "Beta", "Gamma", "Delta"}}) {
        const int n = static_cast<int>(names.size());
        SCOPED_TRACE(n);
        // The second pass generates over the line left by the first, so the exact child count
        // below also shows that the old segments are removed.
        generator->GenerateRandomLine("1", names);

        // Finish, lead-in tunnel, first station, then three tunnels and a station for each further
        // name, closing tunnel and finish. One name gives 5 children, four names give 17.
        ASSERT_EQ(root->childCount(), 2 + 1 + 1 + 4 * (n - 1) + 1);
        const int last = root->childCount() - 1;
        EXPECT_TRUE(From(Child(0), us.finish[0]));
        EXPECT_EQ(Child(0).gameObject()->name, "Endline 1");
        EXPECT_TRUE(From(Child(1), us.tunnels[3]));
        EXPECT_TRUE(From(Child(2), us.stations[0]));
        // With four names `last` is 16, so k runs from 3 to 14 and the stations fall on 6, 10 and
        // 14. Child 15 is the fixed closing tunnel.
        for (int k = 3; k < last - 1; ++k) {
            SCOPED_TRACE(k);
            // Every fourth inner segment after the first station is a station.
            EXPECT_TRUE((k - 2) % 4 == 0 ? FromAny(Child(k), us.stations) : FromAny(Child(k), us.tunnels));
        }
        EXPECT_TRUE(From(Child(last - 1), us.tunnels[3]));
        EXPECT_TRUE(From(Child(last), us.finish[0]));
        EXPECT_EQ(Child(last).gameObject()->name, "Endline 2");
        EXPECT_EQ(StationNames(), names);

        // `subway` holds only the inner segments, without the two finishes, so child k sits at
        // index k - 1.
        ASSERT_EQ(static_cast<int>(generator->subway.size()), last - 1);
        for (int k = 1; k < last; ++k) {
            EXPECT_EQ(generator->subway[k - 1].get(), &Child(k));
            EXPECT_EQ(Child(k).gameObject()->name, "Node " + std::to_string(k));
        }
        EXPECT_EQ(generator->finish1.get(), &Child(0));
        EXPECT_EQ(generator->finish2.get(), &Child(last));
        EXPECT_TRUE(generator->Finilized());
        // Linking waits for Save.
        for (int k = 0; k <= last; ++k) {
            EXPECT_FALSE(Child(k).next);
            EXPECT_FALSE(Child(k).inversed);
        }
    }
}

TEST_F(SubwayGeneratorTest, SegmentsAreJoinedKeyOnKeyInvertedOnesFromTheirFarEnd) {
    // Finilize needs a finish template. GenerateRandomLine picks a set itself, but a line composed
    // by hand has to be given one.
    generator->finish = us.finish[0];
    SubwayNode& first = generator->Add(2, true, us.tunnels);  // turning; `invers` ignored for the first
    generator->Add(5, true, us.tunnels);                      // turning and turned round
    generator->Add(1, false, us.stations);
    generator->Add(2, true, us.tunnels);
    generator->Finilize();

    // The first segment stays at the root's origin even though Finilize puts a finish ahead of it
    // as child 0.
    EXPECT_EQ(first.transform()->localPosition(), vec3::zero);
    EXPECT_FALSE(first.inversed);
    EXPECT_TRUE(Child(2).inversed);
    // An inverted segment is travelled from its far end, so its direct way points are the reverse
    // ones of the shared record. The record itself is not altered.
    EXPECT_EQ(&Child(2).WayPointDirect(), &Child(2).data->ReversWayPoints);
    ASSERT_EQ(root->childCount(), 6);
    for (int k = 0; k + 1 < root->childCount(); ++k) {
        SCOPED_TRACE(k);
        // Keys are looked up by name on inverted segments too, so turning a segment round must
        // still leave its EnterKey at the earlier joint and its ExitKey at the later one.
        const Transform* exit = Child(k).transform()->Find("ExitKey");
        const Transform* enter = Child(k + 1).transform()->Find("EnterKey");
        EXPECT_LT(Math::Distance(exit->position(), enter->position()), 1e-3f);
        EXPECT_LT(Math::Angle(exit->forward(), enter->forward()), 0.01f);
        // The track goes on ahead of the joint, not back over the previous segment.
        EXPECT_GT(glm::dot(Child(k + 1).transform()->position() - exit->position(), exit->forward()), 1.0f);
    }
}

TEST_F(SubwayGeneratorTest, TemplateWithoutKeysCannotBeJoined) {
    const auto keyless = std::make_shared<SegmentTemplate>(
        "keyless", [](GameObject& r) { r.AddComponent<SubwayNode>()->type = NodeType::Tunnel; },
        std::make_shared<RailData>());
    // The first segment has nothing to join to, so missing keys only matter from the second Add
    // on.
    generator->Add(1, false, {keyless});
    EXPECT_THROW(generator->Add(1, false, {keyless}), std::runtime_error);
}

TEST_F(SubwayGeneratorTest, SavedLineLoadsBackLinkedWithItsStationNames) {
    const std::vector<std::string> names{"Alpha", "Beta", "Gamma"};
    generator->GenerateRandomLine("1", names);
    generator->Save("1");

    ASSERT_EQ(generator->DATA->Lines.size(), 1u);
    const SubwayData::LineInfo& line = generator->DATA->Lines[0];
    EXPECT_EQ(line.Name, "1");
    EXPECT_EQ(line.stations, names);
    // The two finishes are stored as well: three names make 13 nodes.
    ASSERT_EQ(static_cast<int>(line.Nodes.size()), root->childCount());
    EXPECT_TRUE(IsLinkedLine(*root, names));

    std::vector<std::shared_ptr<RailData>> rails;
    std::vector<Vector3> positions;
    for (int k = 0; k < root->childCount(); ++k) {
        // Holding the shared records and the world positions here lets the reloaded line be
        // compared after Clear has removed the segments.
        rails.push_back(Child(k).data);
        positions.push_back(Child(k).transform()->position());
    }
    // Through the stored file too, as the game reads it.
    platform::prefs_test::ScratchDir scratch;
    ASSERT_TRUE(generator->DATA->Save(scratch.Path()));
    // The record in memory is replaced by the one read from disk, so the load below depends only
    // on what was written to the file.
    generator->DATA = SubwayData::Load(scratch.Path());
    generator->Clear();
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_FALSE(generator->Finilized());

    // The integer overload counts lines from 1, while the string overload used further down looks
    // a line up by name.
    generator->Load(1);

    ASSERT_EQ(root->childCount(), static_cast<int>(rails.size()));
    EXPECT_TRUE(IsLinkedLine(*root, names));
    const int last = root->childCount() - 1;
    EXPECT_EQ(generator->finish1.get(), &Child(0));
    EXPECT_EQ(generator->finish2.get(), &Child(last));
    EXPECT_EQ(static_cast<int>(generator->subway.size()), last - 1);
    for (int k = 0; k <= last; ++k) {
        SCOPED_TRACE(k);
        // The pointers must match: a loaded segment uses its template's record, not a copy.
        EXPECT_EQ(Child(k).data, rails[k]);
        EXPECT_LT(Math::Distance(Child(k).transform()->position(), positions[k]), 1e-3f);
        // Loaded segments are named by type and one-based position, so child 2, the first station,
        // is "Station 3" and not "Node 2" as after generating.
        EXPECT_EQ(Child(k).gameObject()->name,
                  std::string(ToString(Child(k).type)) + " " + std::to_string(k + 1));
    }

    // Only the stored names change here; the stations already standing get theirs from the next
    // Load.
    generator->SetStations("1", {"X", "Y", "Z"});
    generator->Load("1");
    EXPECT_EQ(StationNames(), (std::vector<std::string>{"X", "Y", "Z"}));
}

TEST_F(SubwayGeneratorTest, SavingAppendsANewLineAndReplacesAnExistingOneInPlace) {
    // An unrelated line in slot 0 shows that Save matches by name: "x" is appended at index 1
    // first and overwritten there the second time.
    generator->DATA->Lines.resize(1);
    generator->DATA->Lines[0].Name = "kept";
    generator->GenerateRandomLine("1", {"Alpha"});
    generator->Save("x");
    generator->GenerateRandomLine("1", {"Beta", "Gamma"});
    generator->Save("x");

    ASSERT_EQ(generator->DATA->Lines.size(), 2u);
    EXPECT_TRUE(generator->DATA->Lines[0].Nodes.empty());
    EXPECT_EQ(generator->DATA->Lines[1].Name, "x");
    EXPECT_EQ(generator->DATA->Lines[1].stations, (std::vector<std::string>{"Beta", "Gamma"}));
    // The second line has 9 nodes against the first one's 5, so replacing must swap the whole node
    // list and not add to it.
    EXPECT_EQ(static_cast<int>(generator->DATA->Lines[1].Nodes.size()), root->childCount());
}

TEST_F(SubwayGeneratorTest, SavedIdIsTheHighestTemplateSharingTheSegmentsRecord) {
    generator->finish = us.finish[0];
    // Add counts templates from 1, so this takes us.tunnels[0] and the next call us.tunnels[1].
    generator->Add(1, false, us.tunnels);
    generator->Add(2, false, us.tunnels);
    generator->Add(1, false, uk.tunnels);  // no template of the selected set
    generator->Finilize();
    // The selected set is swapped after composing, so that each of the first two records occurs
    // twice: us.tunnels[0] at 1 and 3, us.tunnels[1] at 0 and 2.
    generator->tunnels = {us.tunnels[1], us.tunnels[0], us.tunnels[1], us.tunnels[0]};
    generator->Save("ids");

    std::vector<int> ids;
    for (const auto& entry : generator->DATA->Lines[0].Nodes) ids.push_back(entry.id);
    // In line order: finish 0, then 3 and 2 as the higher of each pair of matches, 0 for the
    // tunnel whose record matches nothing, and finish 0.
    EXPECT_EQ(ids, (std::vector<int>{0, 3, 2, 0, 0}));
}

TEST_F(SubwayGeneratorTest, UnknownSetNameKeepsTheSetInForce) {
    generator->GenerateRandomLine("2", {"Alpha"});
    // "2" has selected the England set and "9" names none, so this longer line must still be drawn
    // from the England templates.
    generator->GenerateRandomLine("9", {"Alpha", "Beta"});
    for (Transform* child : root->children()) {
        const SubwayNode& node = *child->gameObject()->GetComponent<SubwayNode>();
        EXPECT_TRUE(FromAny(node, uk.tunnels) || FromAny(node, uk.stations) || FromAny(node, uk.finish));
    }

    auto* fresh = GameObject::Create("Fresh")->AddComponent<SubwayGenerator>();
    fresh->destination = GameObject::Create("Other line")->transform();
    // No earlier call has selected a set for this generator, so there is nothing to fall back on.
    EXPECT_THROW(fresh->GenerateRandomLine("9", {"Alpha"}), std::out_of_range);
}

TEST_F(SubwayGeneratorTest, RandomLineWithoutStationsKeepsTheOldLine) {
    generator->GenerateRandomLine("1", {"Alpha"});
    EXPECT_THROW(generator->GenerateRandomLine("1", {}), std::invalid_argument);
    // The names are checked before the root is emptied, so all five segments of the one-station
    // line survive.
    EXPECT_EQ(root->childCount(), 5);
}

TEST_F(SubwayGeneratorTest, LoadFailuresStopWhereTheLineBreaks) {
    using Entry = SubwayData::SubwayNodeGenerationData;
    generator->DATA->Lines.resize(1);
    SubwayData::LineInfo& line = generator->DATA->Lines[0];
    line.Name = "1";
    line.Nodes = {Entry{.type = NodeType::Finish}, Entry{.type = NodeType::Tunnel, .id = 0},
                  Entry{.type = NodeType::Tunnel, .id = 99}, Entry{.type = NodeType::Finish}};

    // A template index outside the set: what came before stays, unlinked.
    EXPECT_THROW(generator->Load("1"), std::out_of_range);
    // The finish and the tunnel with id 0 were built before id 99 failed.
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(Child(1).gameObject()->name, "Tunnel 2");
    // Linking comes after all segments are placed, so a load that breaks off leaves no neighbours
    // set.
    EXPECT_FALSE(Child(0).next);

    // A line number outside the record changes nothing.
    EXPECT_THROW(generator->Load(0), std::out_of_range);
    // With one line stored, 1 is the only valid number. The range is checked before the root is
    // touched, unlike the lookup by name below.
    EXPECT_THROW(generator->Load(2), std::out_of_range);
    EXPECT_EQ(root->childCount(), 2);

    // An unknown name fails after the root has been emptied.
    EXPECT_THROW(generator->Load("nope"), std::out_of_range);
    EXPECT_EQ(root->childCount(), 0);
}

TEST_F(SubwayGeneratorTest, LineWithTooFewStationNamesLoadsWithAWarning) {
    using Entry = SubwayData::SubwayNodeGenerationData;
    generator->DATA->Lines.resize(1);
    SubwayData::LineInfo& line = generator->DATA->Lines[0];
    line.Name = "1";
    line.stations = {"Alpha"};
    line.Nodes = {Entry{.type = NodeType::Finish}, Entry{.type = NodeType::Station, .id = 0},
                  Entry{.type = NodeType::Station, .id = 1}, Entry{.type = NodeType::Finish}};

    generator->Load("1");

    // Names are handed out in order, and a station beyond the end of the list is still built, with
    // an empty name.
    EXPECT_EQ(StationNames(), (std::vector<std::string>{"Alpha", ""}));
    // The warning uses the segment's name: the second station is child 2, counted from 1 as 3.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Station 3"), 1);
    EXPECT_FALSE(IsLinkedLine(*root));  // the nameless station is reported
}

}  // namespace
