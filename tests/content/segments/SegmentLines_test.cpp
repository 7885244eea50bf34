// The templates joined into lines by the line generator: the tracks run on from segment to segment,
// the end segments send the train back along the other track, and the stations lie a good run apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "content/segments/ContentSets.h"
#include "content/segments/TrackWalk.h"
#include "network/Station.h"
#include "network/SubwayGenerator.h"
#include "platform/core/Prefab.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class SegmentLineTest : public WorldTest, public ::testing::WithParamInterface<std::string> {
protected:
    const SegmentSet& set() const { return TemplatesOf(GetParam()); }
};

struct Tracks {
    TrackWalk direct, revers;
};

// Each end of a track must carry on where the other one left off, in the same direction.
void ExpectRunsOn(const TrackWalk& from, const TrackWalk& to, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_GE(from.points.size(), 2u);
    ASSERT_GE(to.points.size(), 2u);
    const Vector3 end = from.points.back(), start = to.points.front();
    EXPECT_LT(Math::Distance(end, start), 2.0f);
    const Vector3 out = Math::Normalized(end - from.points[from.points.size() - 2]);
    const Vector3 in = Math::Normalized(to.points[1] - start);
    EXPECT_GT(glm::dot(out, in), 0.99f);
}

// Every template once, each tunnel between the two stations, closed with an end segment at each end.
TEST_P(SegmentLineTest, TracksRunOnAcrossEveryJoinAndTurnRoundAtTheEnds) {
    Transform* line = GameObject::Create("Line")->transform();
    auto* generator = GameObject::Create("Generator")->AddComponent<SubwayGenerator>();
    generator->destination = line;
    generator->finish = set().finish.front();
    const auto& tunnels = set().tunnels;
    const auto& stations = set().stations;
    generator->Add(4, false, tunnels);
    generator->Add(1, false, stations);
    for (int id = 1; id <= static_cast<int>(tunnels.size()); ++id) generator->Add(id, false, tunnels);
    for (int id = 2; id <= static_cast<int>(stations.size()); ++id) generator->Add(id, false, stations);
    generator->Add(4, false, tunnels);
    generator->Finilize();

    const int n = line->childCount();
    std::vector<Tracks> tracks;
    for (int k = 0; k < n; ++k) {
        const Transform& segment = *line->GetChild(k);
        tracks.push_back({TrackWalk::From(*segment.Find("DirectWpStart")),
                          TrackWalk::From(*segment.Find("ReversWpStart"))});
        for (const TrackWalk* walk : {&tracks.back().direct, &tracks.back().revers})
            EXPECT_TRUE(walk->EndedAtBedEnd()) << segment.gameObject()->name << ": " << walk->end;
    }
    for (int k = 1; k + 2 < n; ++k) {
        const std::string join =
            line->GetChild(k)->gameObject()->name + " > " + line->GetChild(k + 1)->gameObject()->name;
        ExpectRunsOn(tracks[k].direct, tracks[k + 1].direct, join + " direct");
        ExpectRunsOn(tracks[k + 1].revers, tracks[k].revers, join + " revers");
    }
    // Arriving at either end, the train follows the end segment's list of its direction and comes
    // back on the other track: the direct list at the far end, the revers list at the near one.
    ExpectRunsOn(tracks[n - 2].direct, tracks[n - 1].direct, "into the last end");
    ExpectRunsOn(tracks[n - 1].direct, tracks[n - 2].revers, "out of the last end");
    ExpectRunsOn(tracks[1].revers, tracks[0].revers, "into the first end");
    ExpectRunsOn(tracks[0].revers, tracks[1].direct, "out of the first end");
}

// Walked lengths of one template alone, and for a station where its stop lies along each track.
struct Measured {
    float direct = 0, revers = 0;
    float direct_stop = 0, revers_stop = 0;
};

Measured Measure(const SegmentTemplate& source) {
    GameObject* clone = Instantiate(source);
    const TrackWalk direct = TrackWalk::From(*clone->transform()->Find("DirectWpStart"));
    const TrackWalk revers = TrackWalk::From(*clone->transform()->Find("ReversWpStart"));
    Measured m{direct.Length(), revers.Length()};
    if (const Station* station = clone->GetComponent<Station>()) {
        auto along = [](const TrackWalk& walk, const Vector3& stop) {
            size_t nearest = 0;
            for (size_t i = 1; i < walk.points.size(); ++i)
                if (Math::Distance(walk.points[i], stop) < Math::Distance(walk.points[nearest], stop))
                    nearest = i;
            return static_cast<float>(nearest);
        };
        m.direct_stop = along(direct, station->direct_stop->transform()->position());
        m.revers_stop = along(revers, station->revers_stop->transform()->position());
    }
    DestroyImmediate(clone);
    return m;
}

// Between two stations the generator always lays three tunnels drawn at random; every draw, in either
// direction, must give a run of 1 200-1 700 m from stop to stop.
TEST_P(SegmentLineTest, StopsLieAGoodRunApartWhateverTunnelsAreDrawn) {
    float shortest_tunnel = std::numeric_limits<float>::max(), longest_tunnel = 0;
    for (const auto& tunnel : set().tunnels) {
        const Measured m = Measure(*tunnel);
        shortest_tunnel = std::min({shortest_tunnel, m.direct, m.revers});
        longest_tunnel = std::max({longest_tunnel, m.direct, m.revers});
    }
    std::vector<Measured> stations;
    for (const auto& station : set().stations) stations.push_back(Measure(*station));
    for (const Measured& from : stations)
        for (const Measured& to : stations) {
            const float direct = from.direct - from.direct_stop + to.direct_stop;
            const float revers = to.revers - to.revers_stop + from.revers_stop;
            for (float leaving : {direct, revers}) {
                EXPECT_GE(leaving + 3 * shortest_tunnel, 1200.0f);
                EXPECT_LE(leaving + 3 * longest_tunnel, 1700.0f);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(EverySet, SegmentLineTest, ::testing::ValuesIn(SegmentLibrary::SetNames()),
                         [](const auto& info) { return "set" + info.param; });

}  // namespace
