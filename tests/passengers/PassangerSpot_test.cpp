// A spot's queue: taking part, the door it picks, the path, the queue order, the doors closing and
// what a second visit to the same platform leaves behind.
#include "passengers/PassangerSpot.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "passengers/BoardingScene.h"

using namespace platform;

namespace {

using passengers_test::BoardingTest;

// Puts a spot's passengers through whole visits beside a train and checks who gets a body, who
// walks, in what order and for how many coins. A test builds cars and a spot, then calls Init,
// which fixes count, and GoToTrain, which hands out the path and starts the first walker. Stepping
// frames lets queue signals start the later ones, and OnDoorsClosed ends a boarding. Coins stand
// in for entries, at 10 each. BoardAll relies on the count left by Init.
class PassangerSpotTest : public BoardingTest {
protected:
    // Everyone of the spot that takes part walks in.
    bool BoardAll(const PassangerSpot& spot) {
        // The check runs again each frame and stops at the first passenger still outside. With a
        // count of 0 it holds at once, so it proves something only after an Init that dressed
        // someone.
        return StepUntil([&] {
            for (int k = 0; k < spot.count; ++k)
                if (!Man(spot, k).Reached()) return false;
            return true;
        });
    }
};

TEST_F(PassangerSpotTest, InitDressesTheFirstCountWithTheirQueueTimes) {
    struct Case {
        int requested;
        int expected;
    };
    PassangerSpot* spot = AddSpot({6, 0, 0}, 3);
    spot->queue_delay_max = 0.2f;
    // One spot takes the three requests in turn on its 3 places: 2 stays 2, 9 is cut to 3 and -2
    // is raised to 0. The last case follows a full spot, so it also shows all three bodies being
    // removed.
    for (const Case& c : {Case{2, 2}, Case{9, 3}, Case{-2, 0}}) {
        SCOPED_TRACE(c.requested);
        spot->Init(c.requested);
        // Replaced and dropped bodies go at the end of a frame, so counting them without this step
        // would find the old ones too.
        Step();
        EXPECT_EQ(spot->count, c.expected);
        for (int k = 0; k < spot->MaxCount(); ++k) {
            EXPECT_EQ(Bodies(Man(*spot, k)), k < c.expected ? 1 : 0) << "place " << k;
            if (k >= c.expected) continue;
            // The base time of 0.5 s plus a random part of at most queue_delay_max, 0.2 s, gives
            // 0.5 to 0.7 s.
            EXPECT_GE(Man(*spot, k).queue_time, 0.5f);
            EXPECT_LE(Man(*spot, k).queue_time, 0.7f);
        }
    }
}

struct DoorCase {
    const char* name;
    bool platform_at_right;
    Vector3 spot;
    const char* car;
    // Doors are named from the other side: "left door" is the one at x = +1.5, which faces a
    // platform on the right.
    const char* door;
};

void PrintTo(const DoorCase& c, std::ostream* os) {
    *os << c.name;
}

class PassangerSpotDoorTest : public PassangerSpotTest, public ::testing::WithParamInterface<DoorCase> {};

// The spots lie equally far from the door line in x, so z decides: from z = -17 the doors are 17
// and 3 away, and car1 wins. From z = -10 both are 10 away, so a later car must be strictly nearer
// to replace an earlier one.
TEST_P(PassangerSpotDoorTest, PicksTheNearestDoorOfThePlatformSide) {
    const DoorCase& c = GetParam();
    AddCar();
    AddCar();
    PassangerSpot* spot = AddSpot(c.spot, 1);
    const Ref<Transform> door = spot->FindNearestDoorInTrain(*train, c.platform_at_right);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->parent()->gameObject()->name, c.car);
    EXPECT_EQ(door->gameObject()->name, c.door);
}

// The cars' doors are at z = 0 and z = -20.
INSTANTIATE_TEST_SUITE_P(
    Doors, PassangerSpotDoorTest,
    ::testing::Values(DoorCase{"RightPlatformFirstCar", true, {6, 0, -3}, "car0", "left door"},
                      DoorCase{"LeftPlatformFirstCar", false, {-6, 0, -3}, "car0", "right door"},
                      DoorCase{"RightPlatformSecondCar", true, {6, 0, -17}, "car1", "left door"},
                      DoorCase{"TieGoesToTheFirstCar", true, {6, 0, -10}, "car0", "left door"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PassangerSpotTest, ATrainWithoutDoorsTakesNobody) {
    AddCar({});
    PassangerSpot* spot = AddSpot({6, 0, 0}, 2);
    EXPECT_FALSE(spot->FindNearestDoorInTrain(*train, true));

    spot->Init(2);
    spot->GoToTrain(train, true);
    // Closing after a departure that found no door must cope with walkers that have no path.
    // Asking one whether it has time to enter would log an error, which the last check rules out.
    spot->OnDoorsClosed();
    Step(20);
    EXPECT_FALSE(Man(*spot, 0).Going());
    // The direct lookup and GoToTrain together may log one warning, not one each.
    EXPECT_EQ(log.Count(LogLevel::Warning, "no doors"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PassangerSpotTest, SendsItsQueueOnAPathThroughTheDoorOneByOne) {
    struct Case {
        bool platform_at_right;
        float side;  // x of the spot and of the platform side
    };
    for (const Case& c : {Case{true, 1.0f}, Case{false, -1.0f}}) {
        SCOPED_TRACE(c.platform_at_right);
        // Both rounds share a world, so the car is added once; a second would only hang behind the
        // first.
        if (cars.empty()) AddCar();
        PassangerSpot* spot = AddSpot({6 * c.side, 0, 0}, 3);
        spot->Init(2);
        spot->GoToTrain(train, c.platform_at_right);

        // The door is at x = 1.5 on the platform's side, so the path runs from 1 unit outside it
        // (2.5) to 1 unit inside (0.5), both raised by 1. On the left platform the x values change
        // sign.
        const Vector3 outside{2.5f * c.side, 1.0f, 0.0f};
        const Vector3 inside{0.5f * c.side, 1.0f, 0.0f};
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(Man(*spot, k).waypoints.size(), 2u);
            EXPECT_NEAR(Math::Distance(Man(*spot, k).waypoints[0], outside), 0.0f, 1e-5f);
            EXPECT_NEAR(Math::Distance(Man(*spot, k).waypoints[1], inside), 0.0f, 1e-5f);
        }
        EXPECT_TRUE(Man(*spot, 2).waypoints.empty()) << "only those taking part get the path";
        EXPECT_TRUE(Man(*spot, 0).Going());
        EXPECT_FALSE(Man(*spot, 1).Going());

        // The second starts once the first has walked its queue time (0.5 s).
        Step(20);
        // 20 frames are 0.4 s, short of the queue time; ten more make 0.6 s, just past it.
        EXPECT_FALSE(Man(*spot, 1).Going());
        Step(10);
        EXPECT_TRUE(Man(*spot, 1).Going());
    }
}

TEST_F(PassangerSpotTest, EachEnteredPassengerIsPaidOnce) {
    AddCar();
    PassangerSpot* spot = AddSpot({6, 0, 0}, 3);
    spot->Init(3);
    spot->GoToTrain(train, true);
    ASSERT_TRUE(BoardAll(*spot));
    // One more second after the last entry gives a repeated payment time to show up in the sum.
    Step(50);
    EXPECT_EQ(CoinsEarned(), 30);
}

TEST_F(PassangerSpotTest, OpeningAgainRestartsFromTheFirstWhoHasNotEntered) {
    AddCar();
    // The second may only start long after the first is in.
    PassangerSpot* spot = AddSpot({6, 0, 0}, 3, 60.0f);
    spot->Init(3);
    spot->GoToTrain(train, true);
    ASSERT_TRUE(StepUntil([&] { return Man(*spot, 0).Reached(); }));
    spot->OnDoorsClosed();
    ASSERT_FALSE(Man(*spot, 1).Going());

    // The first is already in and must not walk again. The second starts at once, without waiting
    // for a queue signal, and the third still waits for the second's.
    spot->GoToTrain(train, true);
    EXPECT_FALSE(Man(*spot, 0).Going());
    EXPECT_TRUE(Man(*spot, 1).Going());
    EXPECT_FALSE(Man(*spot, 2).Going());
}

TEST_F(PassangerSpotTest, ASecondVisitReportsAndAdvancesAsTheFirstDid) {
    AddCar();
    PassangerSpot* spot = AddSpot({6, 0, 0}, 3);
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        spot->Init(3);
        Step();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Bodies(Man(*spot, k)), 1) << "no body is left from the last visit";

        spot->GoToTrain(train, true);
        ASSERT_TRUE(StepUntil([&] { return Man(*spot, 1).Going(); }));
        // If listeners from the first visit piled up, one signal could start two passengers here,
        // or an entry could be paid twice and break the sum of 30 and then 60 coins.
        EXPECT_FALSE(Man(*spot, 2).Going()) << "one queue signal starts one passenger";
        ASSERT_TRUE(BoardAll(*spot));
        EXPECT_EQ(CoinsEarned(), 30 * visit);
    }
}

TEST_F(PassangerSpotTest, ASmallerVisitRemovesThoseNoLongerTakingPart) {
    AddCar();
    PassangerSpot* spot = AddSpot({6, 0, 0}, 3);
    spot->Init(3);
    // No frame passes between the two calls, so the second must also drop bodies that were made in
    // this same frame.
    spot->Init(1);
    Step();
    EXPECT_EQ(Bodies(Man(*spot, 0)), 1);
    EXPECT_EQ(Bodies(Man(*spot, 1)), 0);
    EXPECT_EQ(Bodies(Man(*spot, 2)), 0);

    spot->GoToTrain(train, true);
    ASSERT_TRUE(BoardAll(*spot));
    // Two more seconds give a passenger who was dropped, but still sent by a queue signal, the
    // chance to earn coins or log an error.
    Step(100);
    EXPECT_EQ(CoinsEarned(), 10);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
