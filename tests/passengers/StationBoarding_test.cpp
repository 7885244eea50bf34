// The station's side of boarding: the train's capacity spread over a direction's spots, the doors
// opening (each occupied spot after its own short delay) and closing.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "network/Station.h"
#include "passengers/BoardingScene.h"

using namespace platform;

namespace {

using passengers_test::BoardingTest;

// Tests how a station hands its work to the spots of one direction. InitSpots shares a capacity
// out as counts and bodies, GoToTrain starts the occupied spots after a delay, and DoorsClosed
// turns late walkers back or cancels starts still pending. InitSpots has to come first, since a
// spot with a count of 0 sends nobody, and one sharing lasts over several openings. Results are
// read from the counts, the bodies, the walkers' state and the coins earned.
struct SpreadCase {
    const char* name;
    // Places per spot. The lists of a case run in parallel, one entry per spot, and must be
    // equally long because the test indexes them all by this one's size.
    std::vector<int> places;
    std::vector<int> preset;  // counts the template came with
    int capacity;
    std::vector<int> counts;
    // Bodies per spot after the sharing. They can differ from counts, because a spot that gets no
    // share keeps its preset count but has nobody dressed.
    std::vector<int> dressed;
};

void PrintTo(const SpreadCase& c, std::ostream* os) {
    *os << c.name;
}

class StationSpreadTest : public BoardingTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(StationSpreadTest, SpreadsTheCapacityOverTheSpotsOfTheDirection) {
    const SpreadCase& c = GetParam();
    for (size_t i = 0; i < c.places.size(); ++i) {
        // The preset is written straight into count without Init, so it brings no bodies with it.
        AddSpot({6, 0, 5.0f * i}, c.places[i])->count = c.preset[i];
        AddSpot({-6, 0, 5.0f * i}, c.places[i], 0.5f, false);
    }
    station->InitSpots(true, c.capacity);
    Step();
    for (size_t i = 0; i < c.places.size(); ++i) {
        SCOPED_TRACE(i);
        const PassangerSpot& spot = *station->direct_spots[i];
        EXPECT_EQ(spot.count, c.counts[i]);
        int dressed = 0;
        // Goes over all places rather than the first count, so a body standing beyond the count
        // would be noticed.
        for (int k = 0; k < spot.MaxCount(); ++k) dressed += Bodies(Man(spot, k));
        EXPECT_EQ(dressed, c.dressed[i]);
        EXPECT_EQ(station->revers_spots[i]->count, 0) << "the other direction is not touched";
    }
}

// Shares are whole numbers: 7 over 3 spots gives 2 each and the odd one is dropped. 2 over 3 would
// give 0, so the first two spots get 1 each and the third keeps its preset 3 with no bodies. 10
// over 2 is 5 each, cut to the 3 places. A capacity of 0 leaves the presets alone.
INSTANTIATE_TEST_SUITE_P(
    Capacities, StationSpreadTest,
    ::testing::Values(SpreadCase{"SevenOverThreeOfFive", {5, 5, 5}, {0, 0, 0}, 7, {2, 2, 2}, {2, 2, 2}},
                      SpreadCase{"TwoOverThree", {5, 5, 5}, {0, 0, 3}, 2, {1, 1, 3}, {1, 1, 0}},
                      SpreadCase{"TenOverTwoOfThree", {3, 3}, {0, 0}, 10, {3, 3}, {3, 3}},
                      SpreadCase{"NoCapacity", {3, 3}, {1, 2}, 0, {1, 2}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no spots in the asked direction there is nothing to divide the capacity by, and it must not
// spill over to the other direction.
TEST_F(BoardingTest, ADirectionWithoutSpotsIsLeftEmptyWithAWarning) {
    AddSpot({-6, 0, 0}, 3, 0.5f, false);
    station->InitSpots(true, 5);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no passenger spots"), 1);
    EXPECT_EQ(station->revers_spots[0]->count, 0);
}

TEST_F(BoardingTest, OpeningTheDoorsSendsEachOccupiedSpotAfterAShortDelay) {
    AddCar();
    std::vector<PassangerSpot*> spots{AddSpot({6, 0, -4}, 2), AddSpot({6, 0, 0}, 2), AddSpot({6, 0, 4}, 2)};
    // A capacity of 2 over three spots puts one passenger in each of the first two and leaves the
    // third empty.
    station->InitSpots(true, 2);
    station->GoToTrain(true, train);

    Step(19);
    for (const PassangerSpot* spot : spots) EXPECT_FALSE(Man(*spot, 0).Going()) << "not before 0.4 s";
    // The first check came at 19 frames, 0.38 s; this makes 41 frames, 0.82 s, by which both
    // occupied spots must have set off.
    Step(22);
    EXPECT_TRUE(Man(*spots[0], 0).Going());
    EXPECT_TRUE(Man(*spots[1], 0).Going());
    EXPECT_FALSE(Man(*spots[2], 0).Going()) << "an empty spot sends nobody";
}

struct CloseCase {
    const char* name;
    float distance;  // from the point inside the carriage when the doors close
    bool enters;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class StationDoorsClosedTest : public BoardingTest, public ::testing::WithParamInterface<CloseCase> {};

// The last step of the path, from x = 2.5 to 0.5, is 2 long. A walker 1 unit from the inside point
// is nearer than that and goes on; one about 5 units away turns back.
TEST_P(StationDoorsClosedTest, LatePassengersTurnBack) {
    const CloseCase& c = GetParam();
    AddCar();
    const Vector3 start{9, 0, 0};
    PassangerSpot* spot = AddSpot(start, 1);
    station->InitSpots(true, 1);
    station->GoToTrain(true, train);
    Passenger& man = Man(*spot, 0);
    ASSERT_TRUE(StepUntil([&] {
        // Going is tested first because the waypoints are empty until the spot's delay has passed,
        // and back() on an empty vector is undefined.
        return man.Going() && Math::Distance(man.passanger->position(), man.waypoints.back()) <= c.distance;
    }));

    station->DoorsClosed(true);
    // Walking ends both inside the train and back at the start, so Reached and the coins decide
    // which it was.
    ASSERT_TRUE(StepUntil([&] { return !man.Going(); }));
    EXPECT_EQ(man.Reached(), c.enters);
    EXPECT_EQ(CoinsEarned(), c.enters ? 10 : 0);
    if (!c.enters) {
        EXPECT_LE(Math::Distance(man.passanger->position(), start), 0.5f) << "back where it stood";
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, StationDoorsClosedTest,
                         ::testing::Values(CloseCase{"OneUnitAwayGetsIn", 1.0f, true},
                                           CloseCase{"FiveUnitsAwayTurnsBack", 5.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardingTest, DoorsClosedBeforeASpotStartsLeaveItsQueueStanding) {
    AddCar();
    PassangerSpot* spot = AddSpot({6, 0, 0}, 2);
    station->InitSpots(true, 2);
    station->GoToTrain(true, train);
    // 0.2 s, less than the shortest delay of 0.4 s, so the doors close while the spot's start is
    // still pending. The 100 frames afterwards would expose a start that was not cancelled.
    Step(10);
    station->DoorsClosed(true);
    Step(100);
    for (int k = 0; k < 2; ++k) {
        EXPECT_FALSE(Man(*spot, k).Going());
        EXPECT_EQ(Man(*spot, k).passanger->localPosition(), Vector3(0.0f));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    // InitSpots is not called again: the count and the bodies from before the cancelled opening
    // must still be there to be sent.
    station->GoToTrain(true, train);
    Step(41);
    EXPECT_TRUE(Man(*spot, 0).Going()) << "the next opening sends them as usual";
}

}  // namespace
