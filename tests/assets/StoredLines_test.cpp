// The committed lines: exactly what their recipes generate, whole once loaded, and drivable from one
// end to the other and back without a jump between way-points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "AssetFiles.h"
#include "content/segments/SegmentLibrary.h"
#include "network/Station.h"
#include "network/SubwayData.h"
#include "network/SubwayDataParser.h"
#include "network/SubwayGenerator.h"
#include "network/SubwayNode.h"
#include "network/tools/LineAuthor.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/ScratchDir.h"
#include "progress/StaticData.h"
#include "support/LineInvariants.h"
#include "support/WorldFixture.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

// The recipes of scripts/make-assets.sh.
struct Recipe {
    std::string name;
    uint32_t seed;
    std::vector<std::string> stations;
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes{
        {"1",
         1,
         {"Kuntsevskaya", "Pionerskaya", "Filyovsky Park", "Bagrationovskaya", "Fili", "Kutuzovskaya",
          "Studencheskaya", "Mezhdunarodnaya", "Vystavochnaya", "Kiyevskaya", "Smolenskaya",
          // A mission names its finish with the blank, and stations are matched exactly.
          "Arbatskaya ", "Aleksandrovsky Sad"}},
        {"2",
         2,
         {"Kiyevskaya", "Krasnopresnenskaya", "Belorusskaya", "Novoslobodskaya", "Prospekt Mira",
          "Komsomolskaya", "Kurskaya", "Taganskaya", "Paveletskaya", "Dobryninskaya", "Oktyabrskaya",
          "Park Kultury"}},
        {"3",
         3,
         {"Ramenki", "Lomonosovsky Prospekt", "Minskaya", "Park Pobedy", "Delovoy Tsentr", "Tretyakovskaya",
          "Marksistskaya", "Ploshchad Ilyicha", "Aviamotornaya", "Shosse Entuziastov", "Perovo",
          "Novogireyevo"}},
        {"4",
         4,
         {"Notting Hill Gate", "High Street Kensington", "Gloucester Road", "South Kensington",
          "Sloane Square", "Victoria", "St. James's Park", "Westminster", "Embankment", "Temple",
          "Blackfriars",
          // Spelt as the briefing that sends the driver there spells it.
          "Manshion House", "Cannon Street", "Monument", "Tower Hill", "Aldgate", "Liverpool Street"}},
        {"5",
         5,
         {"La D\u00e9fense", "La Seine", "Pont de Neuilly", "Maillot", "Argentine", "\u00c9toile", "George V",
          "Champs-\u00c9lys\u00e9es", "Concorde", "Tuileries", "Palais Royal", "Ch\u00e2telet",
          "H\u00f4tel de Ville", "Bastille", "Gare de Lyon", "Nation", "Porte de Vincennes",
          "Saint-Mand\u00e9"}},
    };
    return recipes;
}

// Consecutive way-points are a step of the probe (2.5 units) apart; across a join the gap is at most
// the probe's start inset (0.5) plus the part of a step left at the end of the rail.
constexpr float kMaxJump = 3.5f;
// A run that starts at a platform puts the train on the first way-point this close to the stop sign.
constexpr float kStartSearchRadius = 5.0f;

// The world points a train passes from child 1 in the direct direction: to the far end, round its
// loop, back along the whole line, round the first loop and up to child 1 again. As the driving
// controller does, the direction flips on leaving an end segment.
std::vector<Vector3> RoundTrip(const Transform& root) {
    const SubwayNode* start = root.GetChild(1)->gameObject()->GetComponent<SubwayNode>();
    std::vector<Vector3> points;
    const SubwayNode* node = start;
    bool revers = false;
    for (int visits = 0; visits <= 2 * root.childCount(); ++visits) {
        for (const Vector3& p : revers ? node->WayPointRevers() : node->WayPointDirect())
            points.push_back(node->transform()->TransformPoint(p));
        if (node->type == NodeType::Finish) revers = !revers;
        node = revers ? node->prev.get() : node->next.get();
        if (node == start && !revers) break;
    }
    return points;
}

class StoredLinesTest : public WorldTest {
protected:
    StoredLinesTest() {
        generator = GameObject::Create("SubwayGenerator")->AddComponent<SubwayGenerator>();
        generator->destination = root = GameObject::Create("Line")->transform();
        generator->DATA = SubwayData::Load();
        SegmentLibrary::Install(*generator);
    }

    Transform* root;
    SubwayGenerator* generator;
};

TEST(StoredLinesRecipes, RegeneratedLinesMatchTheCommittedFile) {
    LogCapture quiet;
    platform::prefs_test::ScratchDir scratch;
    auto data = std::make_shared<SubwayData>();
    for (const Recipe& recipe : Recipes())
        LineAuthor::Generate(data, SegmentLibrary::Install, recipe.name, recipe.stations, recipe.seed);
    ASSERT_TRUE(data->Save(scratch.Path()));

    EXPECT_TRUE(asset_files::Contents(SubwayDataParser::LinesFile(SubwayDataParser::DefaultAssetsRoot())) ==
                asset_files::Contents(SubwayDataParser::LinesFile(scratch.Path())))
        << "assets/lines.json differs from its recipes; run scripts/make-assets.sh";
}

TEST_F(StoredLinesTest, EveryLineLoadsWholeWithItsStationsAndDrivesRoundWithoutAJump) {
    ASSERT_EQ(generator->DATA->Lines.size(), Recipes().size());
    for (size_t k = 0; k < Recipes().size(); ++k) {
        const Recipe& recipe = Recipes()[k];
        SCOPED_TRACE("line " + recipe.name);
        generator->Load(static_cast<int>(k) + 1);
        EXPECT_EQ(generator->DATA->Lines[k].Name, recipe.name);
        ASSERT_TRUE(IsLinkedLine(*root, recipe.stations));

        const std::vector<Vector3> trip = RoundTrip(*root);
        // Every inner segment is passed both ways; the last end only in the direct direction, the first
        // only in the reverse one.
        size_t expected = 0;
        const int last = root->childCount() - 1;
        for (int k = 0; k <= last; ++k) {
            const SubwayNode& node = *root->GetChild(k)->gameObject()->GetComponent<SubwayNode>();
            if (k != 0) expected += node.WayPointDirect().size();
            if (k != last) expected += node.WayPointRevers().size();
        }
        ASSERT_EQ(trip.size(), expected);
        float worst = 0.0f;
        size_t at = 0;
        for (size_t i = 1; i < trip.size(); ++i) {
            const float jump = Math::Distance(trip[i - 1], trip[i]);
            if (jump > worst) worst = jump, at = i;
        }
        EXPECT_LT(worst, kMaxJump) << "between way-points " << at - 1 << " and " << at
                                   << " of the round trip";
    }
}

TEST_F(StoredLinesTest, EveryStopSignLiesNearAWayPointOfItsTrack) {
    for (size_t k = 0; k < Recipes().size(); ++k) {
        SCOPED_TRACE("line " + Recipes()[k].name);
        generator->Load(static_cast<int>(k) + 1);
        size_t stations = 0;
        for (int i = 0; i < root->childCount(); ++i) {
            const Transform& child = *root->GetChild(i);
            const Station* station = child.gameObject()->GetComponent<Station>();
            if (!station) continue;
            ++stations;
            const SubwayNode& node = *child.gameObject()->GetComponent<SubwayNode>();
            for (bool direct : {true, false}) {
                const Vector3 sign = station->GetStopSign(direct)->transform()->position();
                float nearest = std::numeric_limits<float>::infinity();
                for (const Vector3& p : direct ? node.WayPointDirect() : node.WayPointRevers())
                    nearest = std::min(nearest, Math::Distance(child.TransformPoint(p), sign));
                EXPECT_LT(nearest, kStartSearchRadius)
                    << station->name << (direct ? ", direct track" : ", reverse track");
            }
        }
        EXPECT_EQ(stations, Recipes()[k].stations.size());
    }
}

// A mission whose start or finish its line lacks starts somewhere else or can never be won.
TEST(StoredLinesMissions, EveryMissionRunsBetweenTwoStationsOfItsLine) {
    const platform::World tables;
    for (size_t k = 0; k < Recipes().size(); ++k) {
        const std::vector<std::string>& stations = Recipes()[k].stations;
        StaticData::Reset();
        StaticData::CurrentLine = static_cast<int>(k) + 1;
        StaticData::SetMissions();
        ASSERT_FALSE(StaticData::missions.empty()) << "line " << k + 1;
        for (const Mission& m : StaticData::missions) {
            const std::string where =
                "line " + std::to_string(k + 1) + ": " + m.station_start + " - " + m.station_finish;
            EXPECT_NE(std::ranges::find(stations, m.station_start), stations.end()) << where;
            EXPECT_NE(std::ranges::find(stations, m.station_finish), stations.end()) << where;
        }
    }
}

TEST(StoredLinesMissions, EveryStationTheBriefingsOfLinesFourAndFiveNameIsOnItsLine) {
    const struct {
        size_t line;
        std::vector<std::string> named;
    } cases[] = {
        {4,
         {"Embankment", "Monument", "Temple", "St. James's Park", "Cannon Street", "Tower Hill", "Victoria",
          "Westminster", "South Kensington", "Liverpool Street", "Notting Hill Gate", "Manshion House"}},
        {5,
         {"La D\u00e9fense", "La Seine", "Pont de Neuilly", "Maillot", "Argentine", "Concorde", "George V",
          "Tuileries", "Bastille", "Champs-\u00c9lys\u00e9es", "Gare de Lyon", "Porte de Vincennes",
          "Saint-Mand\u00e9"}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string>& stations = Recipes()[c.line - 1].stations;
        for (const std::string& name : c.named)
            EXPECT_NE(std::ranges::find(stations, name), stations.end()) << "line " << c.line << ": " << name;
    }
}

}  // namespace
